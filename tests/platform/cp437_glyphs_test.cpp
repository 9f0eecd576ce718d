// The code page's one table, as pages and feeds convert with it, against an
// independent one: Python's cp437 codec, and Unicode's names of the glyphs
// the screen draws for the control bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/cp437.h"
#include "support/e2e.h"

namespace zet {
namespace {

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) hex += {kDigits[c >> 4], kDigits[c & 15]};
  return hex;
}

std::vector<std::string> ReferenceTable() {
  std::string script = (std::filesystem::path(ZET_SOURCE_DIR) / "tests/platform/cp437_reference.py").string();
  std::string out;
  FILE* pipe = ::popen(("python3 " + test::ShellQuote(script)).c_str(), "r");
  for (int c; pipe != nullptr && (c = std::fgetc(pipe)) != EOF;) out += static_cast<char>(c);
  EXPECT_TRUE(pipe != nullptr && ::pclose(pipe) == 0) << "python3 " << script;
  return test::SplitLines(out, "\n");
}

TEST(Cp437Glyphs, EachOfThe256CodePointsAsTheReferenceGivesIt) {
  std::vector<std::string> reference = ReferenceTable();
  ASSERT_EQ(reference.size(), 256u);
  for (int byte = 0; byte < 256; ++byte) {
    std::string shown;
    AppendGlyphsUtf8(shown, std::string(1, static_cast<char>(byte)));
    EXPECT_EQ(Hex(shown), reference[byte]) << "byte " << byte;
  }
}

}  // namespace
}  // namespace zet
