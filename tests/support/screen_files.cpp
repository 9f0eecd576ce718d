/*
 * Builds the text a change-area screen should have, compares a written file with it, and prepares
 * the board that zetfl runs on. ExpectedScreenLines stacks title, headings, one row per area and
 * the totals from the small padding helpers; ExpectScreenFile checks the date line by form and the
 * rest exactly. Build and Configure fill one temporary directory, and Run comes after them, before
 * Display and RunLog are used to look at the results.
 */
#include "support/screen_files.h"

#include <gtest/gtest.h>

#include <regex>

#include "boardfixture/board_fixture.h"
#include "platform/cp437.h"
#include "support/e2e.h"

namespace zet::test {

namespace {

const std::string kReset = "@X0F";

std::string Cp(std::string_view text) { return std::string(text); }

std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A comma goes before a digit when the digits left, itself included, are a multiple of three:
// 1234567 gets one at i = 1 (6 left) and i = 4 (3 left), giving 1,234,567. The i > 0 test keeps
// 123456 from starting with one. `n` must not be negative, as a minus sign would count as a digit.
std::string Grouped(std::int64_t n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// An odd text first gets a leading blank so that both sides come out equal: "abc" in 10 becomes 4
// long with 3 blanks on each side. The width must be even and no smaller than the padded text,
// because the subtraction is unsigned.
std::string Centred(const std::string& text, std::size_t width) {
  std::string t = text.size() % 2 ? " " + text : text;
  std::size_t side = (width - t.size()) / 2;
  return std::string(side, ' ') + t + std::string(side, ' ');
}

std::string Frame(std::string_view left, std::string_view right) {
  std::string line = Cp(left);
  for (int i = 0; i < 76; ++i) line += Cp("═"_cp);
  return line + Cp(right);
}

// Serves the headings and the totals alike, so `files` must be 9 and `bytes` 14 characters wide.
// With a one-character separator the visible width is then 78: 2 for the frame, 3 + 40 + 9 + 14
// for the columns, 9 for the three gaps and 1 blank before the right edge.
std::string Row(const ScreenColours& c, const std::string& files, const std::string& bytes) {
  std::string gap = kReset + " " + c.separator + " ";
  return Cp("║"_cp) + c.area + "###" + gap + c.name + "File Area Name" + std::string(26, ' ') + gap + c.file +
         files + gap + c.byte + bytes + kReset + Cp(" ║"_cp);
}

std::string AreaRow(const ScreenColours& c, const ScreenArea& a) {
  bool hidden = a.marker == 'P';
  // A 'P' area shows its number, name and both figures in the private colour; the separators keep
  // their own.
  auto colour = [&](const std::string& own) { return hidden ? c.privateArea : own; };
  std::string name = a.name;
  // Cuts a longer name as well as padding a shorter one, so the columns stay in line. 41 is the
  // heading's 40 plus the blank that begins its gap.
  name.resize(41, ' ');
  return std::string(1, a.marker) + colour(c.area) + Right(std::to_string(a.number), 3) + kReset + " " +
         c.separator + " " + colour(c.name) + name + kReset + c.separator + " " + colour(c.file) +
         Right(Grouped(a.files), 9) + kReset + " " + c.separator + " " + colour(c.byte) +
         Right(Grouped(a.bytes), 14) + kReset;
}

}  // namespace

std::vector<std::string> ExpectedScreenLines(const ScreenFile& s) {
  const ScreenColours& c = s.colours;
  std::vector<std::string> lines = {"@CLS@@MOREON@"};
  if (s.credits) {
    lines.push_back(Centred("Zet TriBBS Custom Screen V10.25", 78));
    lines.push_back(Centred("Written by the Zet Software team", 78));
  }
  // Place of the date line: index 3 after the two credit lines, index 1 without them.
  // ExpectScreenFile counts on this position.
  lines.push_back("");
  lines.push_back(Frame("╔"_cp, "╗"_cp));
  lines.push_back(Cp("║"_cp) + c.head + Centred(s.board, 76) + kReset + Cp("║"_cp));
  lines.push_back(Frame("╚"_cp, "╝"_cp));
  lines.push_back(std::string(29, ' ') + Cp("╔═══════════════════╗"_cp));
  lines.push_back(std::string(29, ' ') + Cp("║ @X4FTable of Contents@X0F ║"_cp));
  lines.push_back(Cp("╔════════════════════════════╩═══════════════════╩═══════════════════════════╗"_cp));
  lines.push_back(Row(c, "  Files  ", "    Bytes     "));
  lines.push_back(Frame("╚"_cp, "╝"_cp));
  lines.push_back(" ");
  std::int64_t files = 0, bytes = 0;
  for (const ScreenArea& a : s.areas) {
    lines.push_back(AreaRow(c, a));
    files += a.files;
    bytes += a.bytes;
  }
  lines.push_back("@MORE@");
  lines.push_back(Frame("╔"_cp, "╗"_cp));
  lines.push_back(Row(c, Right(Grouped(files), 9), Right(Grouped(bytes), 14)));
  lines.push_back(Frame("╚"_cp, "╝"_cp));
  lines.push_back("\t");
  return lines;
}

void ExpectScreenFile(const std::filesystem::path& file, const ScreenFile& screen) {
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  std::vector<std::string> got = ReadCrLfLines(file);
  std::vector<std::string> want = ExpectedScreenLines(screen);
  std::size_t dateLine = screen.credits ? 3 : 1;
  // Has to stop the check here, since a shorter file would be indexed past its end below.
  ASSERT_GT(got.size(), dateLine) << file;
  static const std::regex kCreated(
      " *List created at \\d\\d:\\d\\d:\\d\\d on [A-Z][a-z]+day, [A-Z][a-z]+ \\d{1,2}, \\d{4} *");
  EXPECT_TRUE(std::regex_match(got[dateLine], kCreated)) << got[dateLine];
  EXPECT_EQ(got[dateLine].size(), 78u);
  // The time can't be known beforehand, so the file's own line is taken over once its form and
  // width are checked; the comparison of all lines then turns on the others.
  want[dateLine] = got[dateLine];
  EXPECT_EQ(got, want) << file;
}

void ScreenBoard::Build(const std::string& description) {
  fixture::BuildBoard(description, {{'C', dir_ / "c"}});
  std::filesystem::create_directories(dir_ / "c" / "DISPLAY");
}

void ScreenBoard::Configure(const std::string& rest, const std::string& init) {
  // `init` follows the fixed lines directly, so it still belongs to [INIT]; it must bring its own
  // line ends, or `rest` would run on from its last line.
  WriteBytes(dir_ / "ZETFL.CFG",
             "[INIT]\r\nBBS=The Night Owl\r\nPATH=C:\\TRIBBS\\\r\nDISPLAY=C:\\DISPLAY\\\r\n" + init + rest);
}

RunResult ScreenBoard::Run(const std::vector<std::string>& words) {
  return RunBuilt("zetfl", words, dir_.path(), {{"ZETFL_DRIVE_C", (dir_ / "c").string()}});
}

std::filesystem::path ScreenBoard::Display(const std::string& name) const { return dir_ / "c" / "DISPLAY" / name; }

std::vector<std::string> ScreenBoard::RunLog() const { return ReadCrLfLines(dir_ / "ZETERROR.LOG"); }

}  // namespace zet::test
