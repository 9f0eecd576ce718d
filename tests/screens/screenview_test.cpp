// The viewer in a real terminal: the sample board's screen, made by zetfl,
// shown in an 80 x 25 tmux pane as a caller of the board would see it.
#include <gtest/gtest.h>

#include <regex>

#include "console/pane_capture.h"
#include "platform/cp437.h"
#include "support/screen_files.h"
#include "support/tmux_pane.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

// Counted from 1: the 13 head lines, credits included, fill the rows above.
inline constexpr int kFirstAreaRow = 14;

std::string Trimmed(std::string text) {
  // For a text of blanks alone the search gives npos, and npos + 1 is 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

/// A line of the screen file as the caller reads it.
std::string Visible(const std::string& line) {
  // Codes are removed while the text is still one byte to a character; the conversion to UTF-8
  // then makes it comparable with the pane. Blanks at the end are dropped on both sides.
  return Trimmed(Cp437ToUtf8(std::regex_replace(line, std::regex("@X[0-9A-F]{2}|@[A-Z]+@"), "")));
}

std::string RowText(const PaneRow& row) {
  std::string text;
  for (const PaneCell& cell : row) text += GlyphText(cell.ch);
  return Trimmed(text);
}

class ScreenViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running.
    if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    board_.Build(ReadBytes(fs::path(ZET_SOURCE_DIR) / "samples" / "board" / "board.txt"));
    board_.Configure("[SCREEN]\r\nSECLEVEL=ALL\r\n");
    RunResult made = board_.Run({"SCREEN", "ZETFL.CFG"});
    ASSERT_EQ(made.code, 0) << made.output;
    lines_ = ReadCrLfLines(board_.Display("dirsALL.bbs"));
    // The test counts back from the end of lines_, and on a shorter list the unsigned subtraction
    // could wrap.
    ASSERT_GT(lines_.size(), 23u);
  }

  // Captures the pane until it has 25 rows and `ready` agrees; the size is tested first so that
  // `ready` may index the rows. The last capture is returned even if the wait gave up, so a caller
  // must assert what it waited for.
  std::vector<PaneRow> ShownWhen(const TmuxPane& pane, const std::function<bool(const std::vector<PaneRow>&)>& ready) {
    std::vector<PaneRow> shown;
    WaitFor([&] {
      shown = ParsePane(pane.Capture());
      return shown.size() >= 25 && ready(shown);
    });
    return shown;
  }

  ScreenBoard board_;
  std::vector<std::string> lines_;
};

// Columns count from 1 and both ends are included. The colour numbers are the two digits of a
// screen code: @X1F is background 1 and foreground 15.
void ExpectColours(const PaneRow& row, int from, int to, int fg, int bg, const std::string& what) {
  for (int column = from; column <= to; ++column) {
    EXPECT_EQ(row[column - 1].fg, fg) << what << " column " << column;
    EXPECT_EQ(row[column - 1].bg, bg) << what << " column " << column;
  }
}

TEST_F(ScreenViewer, SampleBoardAsACallerSeesIt) {
  const fs::path done = board_.Host("viewer-done");
  TmuxPane pane(board_.Host(""));
  // The touched file tells that the viewer has ended, and the sleep keeps the pane open so that
  // its last screen can still be captured.
  ASSERT_EQ(pane.Start(ShellQuote((fs::path(ZET_BUILD_DIR) / "screenview").string()) + " " +
                       ShellQuote(board_.Display("dirsALL.bbs").string()) + "; touch " +
                       ShellQuote(done.string()) + "; exec sleep 60"),
            0);

  // The first page stops at "@MORE@", after the last area line.
  const std::size_t moreLine = lines_.size() - 5;
  // The totals part is the last five lines: @MORE@, the three lines of the box and the tab line.
  ASSERT_EQ(lines_[moreLine], "@MORE@");
  std::vector<PaneRow> page = ShownWhen(pane, [&](const std::vector<PaneRow>& rows) {
    return RowText(rows[moreLine]) == "Press any key to continue...";
  });
  ASSERT_EQ(RowText(page[moreLine]), "Press any key to continue...");
  for (std::size_t i = 0; i < moreLine; ++i) EXPECT_EQ(RowText(page[i]), Visible(lines_[i])) << "row " << i + 1;

  ExpectColours(page[5], 2, 77, 15, 1, "board name, white on blue");
  std::size_t toc = RowText(page[8]).find("Table");
  ASSERT_NE(toc, std::string::npos);
  // After 29 blanks, the frame and one more blank the text starts in column 32, and its 17
  // characters end in column 48.
  ExpectColours(page[8], 32, 48, 15, 4, "Table of Contents, white on red");
  bool sawPrivate = false, sawOffLine = false;
  for (std::size_t i = kFirstAreaRow - 1; i < moreLine; ++i) {
    const PaneRow& row = page[i];
    // Private rows have number and name in 12 (@X0C) in place of 14 and 10; the two counts are 12
    // in both kinds of row.
    const bool hidden = row[0].ch == U'P';
    sawPrivate |= hidden;
    sawOffLine |= row[0].ch == U'O';
    // The columns line up under the heading: counts end in columns 59 and 76.
    for (int column : {59, 76}) EXPECT_TRUE(row[column - 1].ch >= U'0' && row[column - 1].ch <= U'9') << "row " << i + 1;
    ExpectColours(row, 2, 4, hidden ? 12 : 14, 0, "area number");
    ExpectColours(row, 8, 8, hidden ? 12 : 10, 0, "area name");
    ExpectColours(row, 59, 59, 12, 0, "file count");
    ExpectColours(row, 76, 76, 12, 0, "byte count");
  }
  // Without one area of each kind the colour checks above would pass without having tested both
  // cases.
  EXPECT_TRUE(sawPrivate && sawOffLine) << "the sample board has a private and an off-line area";

  // A key: the totals box, the prompt gone.
  pane.SendKeys("Space");
  // Once the file exists all output has been written, so the capture that follows needs no
  // condition on its text.
  ASSERT_TRUE(WaitFor([&] { return fs::exists(done); })) << "the viewer never ended";
  std::vector<PaneRow> end = ShownWhen(pane, [](const std::vector<PaneRow>&) { return true; });
  // With the prompt at index 22, three scrolled lines put it at 19, with the last area above it
  // and the box below.
  const std::size_t n = lines_.size();
  // Three line ends past the bottom row scrolled the page up.
  EXPECT_EQ(RowText(end[18]), Visible(lines_[moreLine - 1]));
  EXPECT_EQ(RowText(end[19]), "") << "the prompt is erased";
  EXPECT_EQ(RowText(end[20]), Visible(lines_[n - 4]));
  EXPECT_EQ(RowText(end[21]), Visible(lines_[n - 3]));
  EXPECT_EQ(RowText(end[22]), Visible(lines_[n - 2]));
  ExpectColours(end[21], 2, 4, 14, 0, "### of the totals row");
  for (int column : {59, 76}) EXPECT_TRUE(end[21][column - 1].ch >= U'0' && end[21][column - 1].ch <= U'9');
}

TEST(ScreenViewerWithoutTerminal, PrintsTheLastScreenWithoutWaiting) {
  TempDir dir;
  WriteBytes(dir / "dirs1.bbs", "@CLS@@MOREON@\r\n@X1Fblue@X0F plain\r\n@MORE@\r\nafter\r\n\t\r\n");
  ASSERT_EQ(std::system((ShellQuote((fs::path(ZET_BUILD_DIR) / "screenview").string()) + " " +
                         ShellQuote((dir / "dirs1.bbs").string()) + " </dev/null >" +
                         ShellQuote((dir / "out.txt").string()))
                            .c_str()),
            0);
  // With no terminal the colours are dropped, @MORE@ leaves an empty line instead of a wait, and
  // the tab line adds nothing.
  EXPECT_EQ(ReadBytes(dir / "out.txt"), "\nblue plain\n\nafter\n");
}

}  // namespace
}  // namespace zet::test
