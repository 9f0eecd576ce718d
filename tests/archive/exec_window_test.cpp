#include "archive/exec_window.h"

#include <gtest/gtest.h>

#include "archive/archive_fixture.h"
#include "archive/child_program.h"
#include "platform/cp437.h"
#include "platform/services.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using test::ArchiveTest;

// The cast to char makes box characters, which lie above 127, compare equal to the bytes of the
// "_cp" literals.
char Char(int column, int row) { return static_cast<char>(console.screen.At(column, row).ch); }
std::uint8_t Attr(int column, int row) { return console.screen.At(column, row).attr; }

// Both end columns are included: columns 34 to 46 give 13 characters, the length of "Dos
// Execution".
std::string Cells(int row, int from, int to) {
  std::string text;
  for (int column = from; column <= to; ++column) text += static_cast<char>(Char(column, row));
  return text;
}

/// A child run by /bin/sh: ExecShrunk passes "-c" and the script as its two arguments.
std::string Shell(const std::string& script) { return "-c " + script; }

// A cell's attribute is background times 16 plus text colour, so these colours give 0x17 for the
// inner window, 0x0F for the frame and 0x4F for the title.
ExecFrame Frame(int left, int top, int right, int bottom, int style = 1) {
  return ExecFrame{.left = left, .top = top, .right = right, .bottom = bottom,
                   .innerText = 7, .innerBack = 1, .frameText = 15, .frameBack = 0,
                   .style = style, .titleText = 15, .titleBack = 4};
}

// The attribute 0x02 is none of those that Frame gives, so a cell that was drawn over shows even
// when its character stays the same.
void FillScreen(unsigned char ch) {
  for (Cell& cell : console.screen.cells) cell = Cell{ch, 0x02};
}

using ExecWindowTest = ArchiveTest;

// The title block starts at (75 - 13) div 2 + 3 - 2 = 32, where 75 is right minus left. The
// bracket is in column 32, the title in 34 to 46 and the closing bracket in 48, which leaves 28
// line characters on the left and 29 on the right.
TEST_F(ExecWindowTest, DosExecutionWindowHasItsTitleInColumns32To48) {
  ExecFrame frame = Frame(3, 7, 78, 20);
  frame.innerText = 15;
  frame.innerBack = 0;
  ASSERT_EQ(ExecInWindow("/bin/true", "", "Dos Execution", frame), 0);
  EXPECT_EQ(Cells(7, 3, 33), std::string("╔"_cp) + std::string(28, "═"_cp[0]) + std::string("╣ "_cp));
  EXPECT_EQ(Cells(7, 34, 46), "Dos Execution");
  EXPECT_EQ(Cells(7, 47, 78), std::string(" ╠"_cp) + std::string(29, "═"_cp[0]) + std::string("╗"_cp));
  EXPECT_EQ(Attr(32, 7), 0x0F);
  EXPECT_EQ(Attr(34, 7), 0x4F);
  EXPECT_EQ(Attr(48, 7), 0x0F);
  for (int row = 8; row <= 19; ++row) {
    EXPECT_EQ(Char(3, row), "║"_cp[0]);
    EXPECT_EQ(Char(78, row), "║"_cp[0]);
  }
  EXPECT_EQ(Cells(20, 3, 78), std::string("╚"_cp) + std::string(74, "═"_cp[0]) + std::string("╝"_cp));
  // After the child has ended, the console window is the full screen again and not the inside of
  // the frame.
  EXPECT_EQ(console.left, 1);
  EXPECT_EQ(console.bottom, 25);
}

// The longest title allowed is right minus left, here 20. Its block starts at (20 - 20) div 2 + 10
// - 2 = 8 and ends at 31, so the brackets stand outside the corners at 10 and 30. One character
// more is refused, but only after the frame has been drawn.
TEST_F(ExecWindowTest, TitleAsWideAsTheFrameIsShownOneLongerGives97WithoutTheChild) {
  std::string title = "ABCDEFGHIJKLMNOPQRST";  // right - left = 20
  ASSERT_EQ(ExecInWindow("/bin/sh", Shell("touch ran"), title, Frame(10, 5, 30, 10)), 0);
  EXPECT_EQ(Cells(5, 8, 31), std::string("╣ "_cp) + title + std::string(" ╠"_cp));
  EXPECT_TRUE(fs::exists("ran"));

  fs::remove("ran");
  // Clears the first frame, so that the corners found below can only come from the second call.
  console.Reset();
  EXPECT_EQ(ExecInWindow("/bin/sh", Shell("touch ran"), title + "U", Frame(10, 5, 30, 10)),
            kTitleTooLong);
  EXPECT_EQ(Char(10, 5), "╔"_cp[0]);
  EXPECT_EQ(Char(30, 10), "╝"_cp[0]);
  EXPECT_FALSE(fs::exists("ran"));
}

TEST_F(ExecWindowTest, TitleOfAFrameAtTheLeftEdgeStartsInColumnOne) {
  // (19 - 19) div 2 + 1 - 2 would be column -1.
  std::string title(19, 'T');
  ASSERT_EQ(ExecInWindow("/bin/true", "", title, Frame(1, 5, 20, 10)), 0);
  // The start is held at column 1, so the block of 23 characters runs past the right corner at 20.
  EXPECT_EQ(Cells(5, 1, 23), std::string("╣ "_cp) + title + std::string(" ╠"_cp));
  EXPECT_EQ(Cells(10, 1, 20), std::string("╚"_cp) + std::string(18, "═"_cp[0]) + std::string("╝"_cp));
}

// Row 25 is refused as the bottom of a frame although the screen has that row. The corners are
// checked before anything is drawn, so the filled screen must come through unchanged.
TEST_F(ExecWindowTest, CornersOutsideTheScreenDrawNothingAndRunNothing) {
  struct Case {
    ExecFrame frame;
    std::uint16_t result;
  } cases[] = {
      {Frame(0, 7, 78, 20), kBadColumns},
      {Frame(3, 7, 81, 20), kBadColumns},
      {Frame(3, 0, 78, 20), kBadRows},
      {Frame(3, 7, 78, 25), kBadRows},
  };
  for (const Case& c : cases) {
    FillScreen('.');
    ScreenCells before = console.screen;
    EXPECT_EQ(ExecInWindow("/bin/sh", Shell("touch ran"), "T", c.frame), c.result);
    EXPECT_EQ(console.screen.cells, before.cells);
    EXPECT_FALSE(fs::exists("ran"));
  }
}

// Styles 2 and 4 differ only in the brackets around the title, and style 3 uses one character for
// everything.
TEST_F(ExecWindowTest, FrameStyles) {
  struct Case {
    int style;
    std::string corners, horizontal, vertical, brackets;  // top-left, top-right, bottom-left, bottom-right
  } cases[] = {
      {1, std::string("╔╗╚╝"_cp), std::string("═"_cp), std::string("║"_cp), std::string("╣  ╠"_cp)},
      {2, "++++", "-", "|", "+  +"},
      {3, "####", "#", "#", "#  #"},
      {4, "++++", "-", "|", "|  |"},
  };
  for (const Case& c : cases) {
    console.Reset();
    ASSERT_EQ(ExecInWindow("/bin/true", "", "AB", Frame(10, 5, 30, 10, c.style)), 0) << c.style;
    EXPECT_EQ(std::string() + static_cast<char>(Char(10, 5)) + static_cast<char>(Char(30, 5)) +
                  static_cast<char>(Char(10, 10)) + static_cast<char>(Char(30, 10)),
              c.corners);
    EXPECT_EQ(Char(11, 5), c.horizontal[0]);
    EXPECT_EQ(Char(29, 10), c.horizontal[0]);
    EXPECT_EQ(Char(10, 7), c.vertical[0]);
    EXPECT_EQ(Char(30, 7), c.vertical[0]);
    // (20 - 2) div 2 + 10 - 2 = 17: bracket, blank, "AB", blank, bracket.
    EXPECT_EQ(Cells(5, 17, 22), c.brackets.substr(0, 2) + "AB" + c.brackets.substr(2)) << c.style;
  }
}

// With an unknown style the title is not used at all, so its length does not stop the child as it
// would with styles 1 to 4.
TEST_F(ExecWindowTest, AnotherStyleDrawsNoFrameButStillRunsTheChild) {
  FillScreen('.');
  EXPECT_EQ(ExecInWindow("/bin/sh", Shell("touch ran"), "A title far too long for it", Frame(10, 5, 30, 10, 7)), 0);
  EXPECT_EQ(Char(10, 5), '.');
  EXPECT_EQ(Char(11, 6), ' ');  // the inner window is cleared
  EXPECT_TRUE(fs::exists("ran"));
}

TEST_F(ExecWindowTest, ChildOutputWrapsAndScrollsInsideTheWindowOnly) {
  FillScreen('.');
  ScreenCells before = console.screen;
  std::string script = "i=1; while [ $i -le 30 ]; do echo line $i; i=$((i+1)); done; printf %0100d 0";
  ASSERT_EQ(ExecInWindow("/bin/sh", Shell(script), "Dos Execution", Frame(3, 7, 78, 20)), 0);
  // Twelve inner rows of 74 columns: lines 21 to 30, then the 100 zeros on two rows.
  EXPECT_EQ(Cells(8, 4, 77), "line 21" + std::string(67, ' '));
  EXPECT_EQ(Cells(17, 4, 77), "line 30" + std::string(67, ' '));
  EXPECT_EQ(Cells(18, 4, 77), std::string(74, '0'));
  EXPECT_EQ(Cells(19, 4, 77), std::string(26, '0') + std::string(48, ' '));
  EXPECT_EQ(Attr(4, 8), 0x17);
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      bool inFrame = column >= 3 && column <= 78 && row >= 7 && row <= 20;
      if (!inFrame) {
        // Whole cells are compared, so a changed colour outside the frame fails as well as a
        // changed character.
        ASSERT_EQ(console.screen.At(column, row), before.At(column, row)) << column << "," << row;
      }
    }
  EXPECT_EQ(Char(3, 8), "║"_cp[0]);
  EXPECT_EQ(Char(78, 19), "║"_cp[0]);
  EXPECT_EQ(Char(3, 20), "╚"_cp[0]);
}

// The low byte is the exit code and the high byte the kind of ending: 256 is type 1 with code 0,
// and 512 is type 2. A program that cannot be found gives 2, which the caller cannot tell from a
// child that exits with 2.
TEST_F(ExecWindowTest, TerminationWords) {
  struct Case {
    std::string program, parameters;
    std::uint16_t result;
  } cases[] = {
      {"/bin/sh", Shell("exit 0"), 0},
      {"/bin/sh", Shell("exit 1"), 1},
      {"/bin/sh", Shell("exit 99"), 99},
      {"/bin/sh", Shell("kill -INT $$"), 256},  // the interrupt key: type 1
      {"/bin/sh", Shell("kill -TERM $$"), 512},
      {"/bin/sh", Shell("read line; exit $?"), 1},  // nothing to read
      {"/no/such/program", "", 2},
      {"C:\\NOPE.EXE", "/C X", 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExecInWindow(c.program, c.parameters, "Dos Execution", Frame(3, 7, 78, 20)), c.result)
        << c.parameters;
}

TEST_F(ExecWindowTest, TooLittleMemoryGives8AndRunsNothing) {
  services.availableMemory = [] { return kChildMemoryNeeded - 1; };
  EXPECT_EQ(ExecShrunk("/bin/sh", Shell("touch ran")), kNotEnoughMemory);
  EXPECT_FALSE(fs::exists("ran"));
  services.availableMemory = [] { return kChildMemoryNeeded; };
  EXPECT_EQ(ExecShrunk("/bin/sh", Shell("touch ran")), 0);
  EXPECT_TRUE(fs::exists("ran"));
  services = {};
}

// Only the first gap splits. Everything after it stays one argument with its double blanks kept,
// which is also what lets Shell pass a whole script behind "-c". A tail of one word gives no empty
// second argument.
TEST(CommandTail, FirstWordThenTheRestAsWritten) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(SplitCommandTail("/C ZETCOMP.BAT"), (Words{"/C", "ZETCOMP.BAT"}));
  EXPECT_EQ(SplitCommandTail("/C C:\\ARC\\PKZIP.EXE  LIST  LIST.TXT"),
            (Words{"/C", "C:\\ARC\\PKZIP.EXE  LIST  LIST.TXT"}));
  EXPECT_EQ(SplitCommandTail("/C"), (Words{"/C"}));
  EXPECT_EQ(SplitCommandTail(""), Words{});
}

}  // namespace
}  // namespace zet
