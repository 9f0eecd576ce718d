// The full-screen layout: windows, title boxes, table frames, area rows,
// the closing screen, as cells of the console model.
#include "frame/display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_reader.h"
#include "console/screen_text.h"
#include "frame/banner.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "support/commands.h"

namespace zet {
namespace {

using test::AttrAt;
using test::RowText;

// Attributes hold the background in the high digit and the text colour in the low one: 0x1F is
// background 1 with colour 15.
constexpr std::uint8_t kWhiteOnBlack = 0x0F, kWhiteOnBlue = 0x1F, kWhiteOnRed = 0x4F;

class DisplayTest : public ::testing::Test {
 protected:
  // Console, row counters and run state are global and would otherwise carry over from the test
  // before. The screen is cleared after the full window is selected, so that all 25 rows are
  // blank.
  void SetUp() override {
    console.Reset();
    rows.Reset();
    run.Reset();
    SelectFullScreen();
    ClrScr();
  }
};

TEST_F(DisplayTest, FifteenStatusMessagesLeaveTheLastTwo) {
  // The status window has two rows, screen rows 22 and 23. Once both are used, each further
  // message scrolls the window and takes the lower row, so StatusRow stays at 2.
  for (int i = 1; i <= 15; ++i) StatusMessage(std::string("■ Message "_cp) + std::to_string(i));
  EXPECT_EQ(RowText(22, 3, 30), "■ Message 14                ");
  EXPECT_EQ(RowText(23, 3, 30), "■ Message 15                ");
  EXPECT_EQ(rows.StatusRow, 2);
  EXPECT_EQ(AttrAt(3, 22), kWhiteOnRed);
  EXPECT_EQ(AttrAt(30, 23), kWhiteOnRed);
  EXPECT_EQ(AttrAt(31, 23), kWhiteOnBlack) << "nothing beyond the status window";
}

TEST_F(DisplayTest, LongConfigValueWrapsAndScrollsConfigWindow) {
  ConfigLine line{"LISTFILE", "C:\\TRIBBS\\LISTS\\ALLFILE\\MASTER\\FILES.TXT"};
  ASSERT_EQ(line.value.size(), 40u);
  ConfigEcho(line);
  // The value starts in window column 13; its 36th character fills the
  // bottom-right cell, so the window scrolls and the title is gone.
  EXPECT_EQ(RowText(22, 31, 78), "LISTFILE    C:\\TRIBBS\\LISTS\\ALLFILE\\MASTER\\FILES");
  EXPECT_EQ(RowText(23, 31, 78), std::string(".TXT") + std::string(44, ' '));
  EXPECT_EQ(rows.ConfigRow, 2);
  EXPECT_EQ(AttrAt(31, 22), kWhiteOnBlue);
  EXPECT_EQ(AttrAt(78, 23), kWhiteOnBlue);
  EXPECT_EQ(AttrAt(30, 23), kWhiteOnBlack);
}

TEST_F(DisplayTest, CentreAtStartsAThirtyFourCharacterTextInColumn23) {
  // The text takes columns 23 to 56, which leaves 22 blanks on the left and 24 on the right. The
  // title box in Expected has the same margins.
  CentreAt(2, std::string(34, '*'));
  EXPECT_EQ(RowText(2, 22, 57), " " + std::string(34, '*') + " ");
}

struct BannerCase {
  const char* word;
  std::vector<std::string> rows;  ///< expected rows 1 to 24
};

// Returns 21 rows that go below the three rows of the title box. On the screen the top edge is row
// 4, the header row 5, the separator row 6, the 14 body rows 7 to 20 and the foot row 21; two open
// rows and the bottom edge end at row 24.
std::vector<std::string> FrameRows(const std::string& header, const std::string& separator,
                                   const std::string& body, const std::string& foot) {
  std::vector<std::string> frame{
      " ╔════════════════════════════════════════════════════════════════════════════╗ ", header,
      separator};
  for (int i = 0; i < 14; ++i) frame.push_back(body);
  frame.push_back(foot);
  frame.push_back(" ║                                                                            ║ ");
  frame.push_back(" ║                                                                            ║ ");
  frame.push_back(" ╚════════════════════════════════════════════════════════════════════════════╝ ");
  return frame;
}

// The cells are 4, 43, 11 and 15 wide. With the left edge in column 2, the lines between them fall
// in columns 7, 51 and 63.
std::vector<std::string> TwoColumnFrame(const std::string& header) {
  return FrameRows(header,
                   " ╟────┬───────────────────────────────────────────┬───────────┬───────────────╢ ",
                   " ║    │                                           │           │               ║ ",
                   " ╠════╧═══════════════════════════════════════════╧═══════════╧═══════════════╣ ");
}

// The last two cells of the other frame give way to four of 6, so the lines stand in columns 7,
// 51, 58, 65 and 72.
std::vector<std::string> FourColumnFrame(const std::string& header) {
  return FrameRows(header,
                   " ╟────┬───────────────────────────────────────────┬──────┬──────┬──────┬──────╢ ",
                   " ║    │                                           │      │      │      │      ║ ",
                   " ╠════╧═══════════════════════════════════════════╧══════╧══════╧══════╧══════╣ ");
}

// The title must be 27 characters long: with the 7 of the version and right edge it makes the 34
// of the box, and 22 + 34 + 24 fills the 80 columns. A title of another length makes row 2 fail.
std::vector<std::string> Expected(const std::string& title, std::vector<std::string> frame) {
  std::string blank22(22, ' '), blank24(24, ' ');
  std::vector<std::string> expected{blank22 + "╔════════════════════════════════╗" + blank24,
                                    blank22 + title + "10.25 ║" + blank24,
                                    blank22 + "╚══──[  Zet Software, 1998  ]──══╝" + blank24};
  expected.insert(expected.end(), frame.begin(), frame.end());
  return expected;
}

TEST_F(DisplayTest, ShowBannerDrawsTitleBoxAndFrameOfEachCommand) {
  const std::string filesBytes =
      " ║### ■ File Area Name                            ■   Files   ■    Bytes      ║ ";
  const BannerCase cases[] = {
      {"MKLIST", Expected("║ Master File List Maker V ", TwoColumnFrame(filesBytes))},
      {"FILELST",
       Expected("║ Zet Files List Updater V ",
                FourColumnFrame(" ║### ■ File Area Name                            ■ Add  ■ Del  ■ Size ■ Date ║ "))},
      {"EXECCMD", Expected("║ Files Command Executor V ", TwoColumnFrame(filesBytes))},
      {"HTMLLIST", Expected("║ HTML   File List Maker V ", TwoColumnFrame(filesBytes))},
      {"LASTUP", Expected("║ LastUP File List Maker V ", TwoColumnFrame(filesBytes))},
      {"SCREEN", Expected("║ Custom File ScrenMaker V ", TwoColumnFrame(filesBytes))},
  };
  for (const BannerCase& c : cases) {
    SCOPED_TRACE(c.word);
    // Clearing before each banner keeps cells of the previous command from passing as cells of
    // this one.
    SelectFullScreen();
    ClrScr();
    ShowBanner(test::CommandOf(c.word));
    for (int row = 1; row <= 24; ++row) EXPECT_EQ(RowText(row), c.rows[row - 1]) << "row " << row;
    EXPECT_EQ(RowText(25), std::string(80, ' '));
    EXPECT_EQ(console.screen.cursorRow, 25) << "the frame's last line ends at row 25";
  }
}

TEST_F(DisplayTest, FrameLinesStandInTheirColumns) {
  struct Case {
    const char* word;
    std::vector<int> singleLines;
  };
  // One command for each of the two frames. The columns are screen columns, counted from 1, and
  // must agree with the widths in TwoColumnFrame and FourColumnFrame.
  for (const Case& c : {Case{"MKLIST", {7, 51, 63}}, Case{"FILELST", {7, 51, 58, 65, 72}}}) {
    SCOPED_TRACE(c.word);
    ClrScr();
    ShowBanner(test::CommandOf(c.word));
    for (int row = 7; row <= 20; ++row) {
      EXPECT_EQ(RowText(row, 2, 2), "║");
      EXPECT_EQ(RowText(row, 79, 79), "║");
      for (int column : c.singleLines) EXPECT_EQ(RowText(row, column, column), "│") << column;
    }
    for (int column : c.singleLines) {
      EXPECT_EQ(RowText(6, column, column), "┬");
      EXPECT_EQ(RowText(21, column, column), "╧");
    }
  }
}

TEST_F(DisplayTest, LogonShowsTheScreenMakersTitle) {
  ShowBanner(test::CommandOf("SCREEN"));
  // A copy of the whole screen is compared, so a difference in any cell fails the test, not only
  // one in the title.
  ScreenCells screen = console.screen;
  ClrScr();
  ShowBanner(test::CommandOf("LOGON"));
  EXPECT_EQ(console.screen.cells, screen.cells);
}

TEST_F(DisplayTest, RedrawAreaTableReplacesTheHeaderAtTheFirstArea) {
  ShowBanner(test::CommandOf("EXECCMD"));
  ScreenCells before = console.screen;
  // The redraw may change row 5 alone; the loop below skips that row and holds the others against
  // the copy taken before.
  SelectFullScreen();
  RedrawAreaTable(test::CommandOf("EXECCMD"));
  EXPECT_EQ(RowText(5), " ║### ■ File Area Name                            ■    Files  ■    Match      ║ ");
  for (int row = 1; row <= 25; ++row) {
    if (row == 5) continue;
    EXPECT_EQ(RowText(row), RowText(before, row)) << "row " << row;
  }
  EXPECT_EQ(console.screen.cursorColumn, 1);
  EXPECT_EQ(console.screen.cursorRow, 1);

  ShowBanner(test::CommandOf("FILELST"));
  RedrawAreaTable(test::CommandOf("FILELST"));
  EXPECT_EQ(RowText(5), " ║### ■ File Area Name                            ■ Add  ■D rm L■ Size ■ Date ║ ");

  before = console.screen;
  // MKLIST has no second header. The screen still shows the FILELST table at this point, and the
  // call must leave even that untouched.
  RedrawAreaTable(test::CommandOf("MKLIST"));
  EXPECT_EQ(console.screen.cells, before.cells);
}

TEST_F(DisplayTest, AreaRowIsRewrittenInPlace) {
  ShowBanner(test::CommandOf("MKLIST"));
  MainLine();
  // The number is padded to three digits, the name is cut to fit its 43-cell column, and the
  // counts are right-aligned with thousands separators.
  WriteAreaRow(7, "A rather long file area name that goes on and on", 1234, 1234567);
  int row = console.screen.cursorRow;
  EXPECT_EQ(row, 8);
  EXPECT_EQ(RowText(row), " ║007 │ A rather long file area name that goes on │     1,234 │     1,234,567 ║ ");
  SelectMainWindow();
  // The second row of the main window is screen row 8, the row just written. The short name and
  // smaller numbers must blank out what the longer ones left there.
  GotoXY(1, 2);
  WriteAreaRow(7, "Short", 5, 0);
  EXPECT_EQ(RowText(row), " ║007 │ Short                                     │         5 │             0 ║ ");
}

TEST_F(DisplayTest, CommandStartDrawsTheLayoutAndHidesTheCursor) {
  run.ConfigFileName = "ZETFL.CFG";
  rows.StatusRow = 2;
  CommandStart(test::CommandOf("LASTUP"));
  EXPECT_EQ(RowText(2, 23, 56), "║ LastUP File List Maker V 10.25 ║");
  // This message is exactly 28 characters long, the width of the status window, so the file name
  // goes on in the next row.
  EXPECT_EQ(RowText(22, 3, 30), "■ Reading the Config File : ");
  EXPECT_EQ(RowText(23, 3, 30), "ZETFL.CFG                   ");
  EXPECT_EQ(AttrAt(3, 22), kWhiteOnRed);
  EXPECT_FALSE(console.screen.cursorVisible);
  CommandEnd();
  EXPECT_TRUE(console.screen.cursorVisible);
}

TEST_F(DisplayTest, RestoreScreenBringsBackTheSavedCells) {
  ShowBanner(test::CommandOf("FILELST"));
  StatusMessage("■ Compressing File");
  ScreenCells saved = console.screen;
  SaveScreen();
  // Stands in for a child program that draws over the screen in its own window and colours.
  ConsoleWindow(10, 5, 70, 20);
  TextBackground(1);
  ClrScr();
  ConsoleWrite("child output");
  RestoreScreen();
  EXPECT_EQ(console.screen.cells, saved.cells);
  // The output began in column 10 and has 12 characters, so the cursor is left in column 22;
  // restoring the cells does not move it.
  EXPECT_EQ(console.screen.cursorColumn, 22) << "the cursor is not part of the copy";
}

TEST_F(DisplayTest, ClosingScreenCentresAnOddTextWithItsExtraBlankInFront) {
  const std::string elapsed = "Time elapsed : 0 min 12.34 sec.";  // 31 characters
  ASSERT_EQ(elapsed.size(), 31u);
  ClosingScreen("ZetFL", "10.25", elapsed);
  EXPECT_EQ(RowText(1), "ZetFL V10.25" + std::string(68, ' '));
  // The text is centred in 76 columns, not 80. Of the 76 - 31 = 45 blanks, 23 go in front and 22
  // behind, and 4 more reach the screen's edge.
  EXPECT_EQ(RowText(3), std::string(23, ' ') + elapsed + std::string(22 + 4, ' '));
  EXPECT_EQ(RowText(5, 1, 76), Centre("ZetFL is written by the Zet Software team", 76));
  const std::string p1 = "     ░ ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒  ▒▓█▓▒ ";
  const std::string p4 = "  ░▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░ ▒▓█▓▒░";
  // The pattern is mirrored around the thanks line in row 11: rows 7 and 15 are alike, and so are
  // rows 10 and 12.
  EXPECT_EQ(RowText(7, 1, 69), p1);
  EXPECT_EQ(RowText(10, 1, 72), p4);
  EXPECT_EQ(RowText(11, 1, 76), Centre("Thanks for using Zet Software", 76));
  EXPECT_EQ(RowText(12, 1, 72), p4);
  EXPECT_EQ(RowText(15, 1, 69), p1);
  EXPECT_EQ(RowText(16), std::string(80, ' '));
  EXPECT_EQ(console.screen.cursorRow, 17);
  EXPECT_EQ(console.screen.cursorColumn, 1);
}

}  // namespace
}  // namespace zet
