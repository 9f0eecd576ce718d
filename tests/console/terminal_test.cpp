// The renderer in a real terminal: the console probe runs in an 80 x 25 tmux
// pane, and the pane must show exactly the probe's console model, in its
// colours, and be left clean when the probe has ended. Without a terminal
// the probe prints its final screen as plain lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <random>
#include <string>

#include "console/pane_capture.h"
#include "console/screen_text.h"
#include "consoleprobe/probe_screen.h"
#include "frame/display.h"
#include "platform/terminal.h"
#include "support/e2e.h"
#include "support/tmux_pane.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using test::PaneRow;

const fs::path kProbe = fs::path(ZET_BUILD_DIR) / "tools" / "consoleprobe" / "consoleprobe";

using test::TmuxPane;
using test::WaitFor;

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::mt19937_64 random{std::random_device{}()};
    dir_ = fs::temp_directory_path() / ("zetconsole-" + std::to_string(random() % 1000000000));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Built by appending: GCC 12 takes "'" + a string for an overlapping copy (-Wrestrict).
  static std::string Quoted(const fs::path& path) {
    std::string quoted(1, '\'');
    quoted += path.string();
    quoted += '\'';
    return quoted;
  }

  /// The shell command of the pane: `probeLine`, then an X from the shell,
  /// then a mark that the test may look.
  std::string PaneCommand(const std::string& probeLine) const {
    return probeLine + "; printf X; touch " + Quoted(dir_ / "done") + "; exec sleep 60";
  }

  /// The pane once the shell has written its X.
  std::vector<PaneRow> PaneAfterExit(const TmuxPane& pane) const {
    EXPECT_TRUE(WaitFor([&] { return fs::exists(dir_ / "done"); })) << "the probe never ended";
    std::vector<PaneRow> shown;
    WaitFor([&] {
      shown = test::ParsePane(pane.Ask("capture-pane -p -e -N"));
      return shown.size() == kScreenRows && !shown.back().empty() && shown.back()[0].ch == U'X';
    });
    return shown;
  }

  /// The probe's screen as drawn on this process's own console model.
  static ScreenCells ExpectedScreen() {
    console.Reset();
    rows.Reset();
    probe::DrawProbeScreen();
    return console.screen;
  }

  fs::path dir_;
};

char ColourDigit(int colour) { return colour < 0 ? '-' : "0123456789ABCDEF"[colour]; }

/// A row as text and one digit per cell for each colour ("-": the default).
struct RowLook {
  std::string text, foreground, background;
  bool operator==(const RowLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RowLook& row) {
  return out << "\n  " << row.text << "\n  " << row.foreground << "\n  " << row.background;
}

RowLook LookOf(const ScreenCells& screen, int row) {
  RowLook look{test::RowText(screen, row), "", ""};
  for (int column = 1; column <= kScreenColumns; ++column) {
    look.foreground += ColourDigit(screen.At(column, row).attr & 0x0F);
    look.background += ColourDigit(screen.At(column, row).attr >> 4);
  }
  return look;
}

RowLook LookOf(const PaneRow& cells, int from = 1, int to = kScreenColumns) {
  RowLook look;
  for (int column = from; column <= to && column <= static_cast<int>(cells.size()); ++column) {
    const test::PaneCell& cell = cells[column - 1];
    look.text += test::GlyphText(cell.ch);
    look.foreground += ColourDigit(cell.fg);
    look.background += ColourDigit(cell.bg);
  }
  return look;
}

/// The X the shell wrote after the probe: at the model's cursor, column 1
/// of row 25, in the terminal's default colours; the cursor shown after it.
void ExpectLeftClean(const std::vector<PaneRow>& shown, const TmuxPane& pane) {
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kScreenRows));
  EXPECT_EQ(LookOf(shown.back(), 1, 1), (RowLook{"X", "-", "-"}));
  EXPECT_EQ(pane.Ask("display -p", "'#{cursor_flag} #{cursor_x},#{cursor_y}'"), "1 1,24\n");
}

TEST_F(TerminalTest, PaneShowsTheModelAndIsLeftClean) {
  if (!test::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  ASSERT_TRUE(fs::exists(kProbe)) << kProbe;
  TmuxPane pane(dir_);
  ASSERT_EQ(pane.Start(PaneCommand(Quoted(kProbe) + " " + Quoted(dir_))), 0);
  ASSERT_TRUE(WaitFor([&] { return fs::exists(dir_ / "drawn"); })) << "the probe never drew";
  EXPECT_EQ(pane.Ask("display -p", "'#{pane_width}x#{pane_height}'"), "80x25\n");
  EXPECT_EQ(pane.Ask("display -p", "'#{cursor_flag}'"), "0\n") << "HideCursor hides the terminal's cursor";

  std::ofstream(dir_ / "go").put('\n');
  std::vector<PaneRow> shown = PaneAfterExit(pane);
  ExpectLeftClean(shown, pane);
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kScreenRows));
  ScreenCells expected = ExpectedScreen();
  expected.At(1, kScreenRows).ch = 'X';  // checked above with its colours
  for (int row = 1; row <= kScreenRows; ++row) {
    RowLook want = LookOf(expected, row);
    if (row == kScreenRows) want.foreground[0] = want.background[0] = '-';
    EXPECT_EQ(LookOf(shown[row - 1]), want) << "row " << row;
  }

  // The layout itself, as a user reads it.
  const char* titleBox[] = {"╔════════════════════════════════╗", "║ Master File List Maker V 10.25 ║",
                            "╚══──[  Zet Software, 1998  ]──══╝"};
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(LookOf(shown[row - 1], 23, 56).text, titleBox[row - 1]);
  EXPECT_EQ(LookOf(shown[21], 3, 30), (RowLook{"■ Status message 14         ", std::string(28, 'F'),
                                               std::string(28, '4')}));
  EXPECT_EQ(LookOf(shown[22], 3, 30), (RowLook{"■ Status message 15         ", std::string(28, 'F'),
                                               std::string(28, '4')}));
  EXPECT_EQ(LookOf(shown[21], 31, 78), (RowLook{"LISTFILE    " + std::string(probe::kLongConfigValue.substr(0, 36)),
                                                std::string(48, 'F'), std::string(48, '1')}));
}

TEST_F(TerminalTest, TerminationSignalLeavesTheTerminalClean) {
  if (!test::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  ASSERT_TRUE(fs::exists(kProbe)) << kProbe;
  TmuxPane pane(dir_);
  // In the background so that the test can signal the probe itself.
  ASSERT_EQ(pane.Start(PaneCommand(Quoted(kProbe) + " " + Quoted(dir_) + " & echo $! > " +
                                   Quoted(dir_ / "pid") + "; wait $!; echo $? > " + Quoted(dir_ / "status"))),
            0);
  ASSERT_TRUE(WaitFor([&] { return fs::exists(dir_ / "drawn") && fs::exists(dir_ / "pid") && !test::ReadBytes(dir_ / "pid").empty(); }))
      << "the probe never drew";
  ASSERT_EQ(std::system(("kill -TERM $(cat " + Quoted(dir_ / "pid") + ")").c_str()), 0);
  std::vector<PaneRow> shown = PaneAfterExit(pane);
  ExpectLeftClean(shown, pane);
  EXPECT_EQ(test::ReadBytes(dir_ / "status"), "143\n") << "128 + the signal, as a shell expects";
}

TEST_F(TerminalTest, WithoutATerminalTheFinalScreenIsPrintedAsLines) {
  ASSERT_TRUE(fs::exists(kProbe)) << kProbe;
  fs::path out = dir_ / "screen.txt";
  ASSERT_EQ(std::system((Quoted(kProbe) + " > " + Quoted(out) + " 2>&1 </dev/null").c_str()), 0);
  std::string printed = test::ReadBytes(out);
  EXPECT_EQ(printed.find('\x1b'), std::string::npos) << "no escape codes in a file";

  ScreenCells expected = ExpectedScreen();
  std::istringstream lines(printed);
  std::string line;
  for (int row = 1; row <= 24; ++row) {
    ASSERT_TRUE(std::getline(lines, line)) << "row " << row;
    std::string want = test::RowText(expected, row);
    want.erase(want.find_last_not_of(' ') + 1);
    EXPECT_EQ(line, want) << "row " << row;
  }
  EXPECT_FALSE(std::getline(lines, line)) << "the empty row 25 is dropped";
}

}  // namespace
}  // namespace zet
