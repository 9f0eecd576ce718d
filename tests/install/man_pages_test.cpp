// The man pages as man(1) renders them: no warnings, and the configuration
// page names every section and the keys operators get wrong most.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/edition.h"
#include "archive/archive_fixture.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

struct Rendered {
  std::string text, warnings;
};

// The shell is needed for the MANWIDTH assignment and for keeping the two output streams apart.
// The fixed width makes line breaks independent of the terminal. Both files are read into the
// result before the temporary directory goes out of scope.
Rendered Render(const fs::path& page) {
  test::TempDir out;
  std::string command = "MANWIDTH=80 man --warnings -l " + test::ShellQuote(page.string()) + " >" +
                        test::ShellQuote((out / "text").string()) + " 2>" + test::ShellQuote((out / "warnings").string());
  test::RunCaptured("/bin/sh", {"-c", command});
  return {test::ReadBytes(out / "text"), test::ReadBytes(out / "warnings")};
}

TEST(ManPages, EachRendersWithoutWarnings) {
  for (const char* page : {"zetfl.1", "zetfile.1", "zetcmd.1", "screenview.1", "zetboard.1", "zetfl.cfg.5"}) {
    Rendered r = Render(fs::path(ZET_BUILD_DIR) / "man" / page);
    EXPECT_EQ(r.warnings, "") << page;
    // An empty rendering would give no warnings either, so two headings must be present as well.
    EXPECT_NE(r.text.find("NAME"), std::string::npos) << page;
    EXPECT_NE(r.text.find("SEE ALSO"), std::string::npos) << page;
  }
}

TEST(ManPages, ConfigurationPageShowsBackslashesAndEverySection) {
  std::string text = Render(fs::path(ZET_BUILD_DIR) / "man/zetfl.cfg.5").text;
  // The search runs over the rendered text, not the page source, so the PATH entry shows that
  // backslashes survive formatting. Each string must come out unbroken on one line at 80 columns.
  for (const char* shown : {"[INIT]", "[MKLIST], [LASTUP], [HTMLLIST]", "[SCREEN], [LOGON]", "[FILELST]", "[EXECCMD]",
                            "[DOWNLD]", "PATH=C:\\TRIBBS\\", "DATE=14", "SECLEVEL=10", "AREA=*"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
}

// The keys the commands' rows know are the keys the page documents.
TEST(ManPages, ConfigurationPageDocumentsEveryKeyTheCommandsKnow) {
  std::string text = Render(fs::path(ZET_BUILD_DIR) / "man/zetfl.cfg.5").text;
  // With the "=" added, a key counts only where it is shown as an assignment, not where prose
  // merely mentions it.
  for (std::string_view key : kFullEdition.program.initKeys)
    EXPECT_NE(text.find(std::string(key) + "="), std::string::npos) << "[INIT] " << key;
  // The keys come from the edition's own table, so a key added there fails this test until the
  // page shows it.
  for (const Command& command : kFullEdition.program.commands)
    for (std::string_view key : command.keys)
      EXPECT_NE(text.find(std::string(key) + "="), std::string::npos) << command.section << " " << key;
}

}  // namespace
}  // namespace zet
