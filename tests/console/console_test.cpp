// The cell model: windows, wrapping, scrolling, control characters, clearing.
#include "frame/console.h"

#include <gtest/gtest.h>

#include "console/screen_text.h"

namespace zet {
namespace {

using test::AttrAt;
using test::RowText;

class ConsoleTest : public ::testing::Test {
 protected:
  // Light grey on black over the full screen gives every cell the attribute 0x07, against which
  // the tests look for stray changes.
  void SetUp() override {
    console.Reset();
    ConsoleWindow(1, 1, kScreenColumns, kScreenRows);
    TextBackground(0);
    TextColor(7);
    ClrScr();
  }
};

TEST_F(ConsoleTest, TextWrapsAtTheRightEdgeAndTheBottomRightCellScrolls) {
  // The window is 5 columns by 3 rows, so 15 characters fill it. Writing the last cell scrolls at
  // once: ABCDE is lost and the cursor waits in column 1 of the new bottom row.
  ConsoleWindow(11, 5, 15, 7);
  TextBackground(1);
  TextColor(14);
  ConsoleWrite("ABCDEFGHIJKLMNO");  // fills the window exactly: the last cell scrolls
  EXPECT_EQ(RowText(5, 11, 15), "FGHIJ");
  EXPECT_EQ(RowText(6, 11, 15), "KLMNO");
  EXPECT_EQ(RowText(7, 11, 15), "     ");
  EXPECT_EQ(AttrAt(15, 7), 0x1E) << "the scrolled-in row takes the current colours";
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 3);
  ConsoleWrite("PQ");
  EXPECT_EQ(RowText(7, 11, 15), "PQ   ");
  // Nothing outside the window moved.
  EXPECT_EQ(RowText(4, 10, 16), "       ");
  EXPECT_EQ(RowText(8, 10, 16), "       ");
  EXPECT_EQ(AttrAt(10, 6), 0x07);
  EXPECT_EQ(AttrAt(16, 6), 0x07);
}

TEST_F(ConsoleTest, LineEndOnTheBottomRowScrollsTheWindowOnly) {
  GotoXY(1, 10);
  ConsoleWrite("outside");
  ConsoleWindow(3, 11, 30, 12);
  ConsoleWriteLn("one");
  // The line end after "two" comes on the window's last row, so "two" moves up from row 11's
  // neighbour to row 11 itself and "one" disappears.
  ConsoleWriteLn("two");
  EXPECT_EQ(RowText(11, 3, 5), "two");
  EXPECT_EQ(RowText(12, 3, 5), "   ");
  EXPECT_EQ(WhereY(), 2);
  EXPECT_EQ(RowText(10, 1, 7), "outside");
}

TEST_F(ConsoleTest, ControlCharactersActAsOnThePc) {
  ConsoleWindow(5, 3, 20, 6);
  // After "abc" the cursor is in window column 4, and LF only moves it down, so "def" starts
  // there, in screen column 8.
  ConsoleWrite("abc\ndef");  // LF keeps the column
  EXPECT_EQ(RowText(3, 5, 7), "abc");
  EXPECT_EQ(RowText(4, 5, 13), "   def   ");
  ConsoleWrite("\rX\b\bY\a");  // CR to column 1, BS stops at the edge, BEL draws nothing
  EXPECT_EQ(RowText(4, 5, 11), "Y  def ");
  EXPECT_EQ(WhereX(), 2);
  ConsoleWrite("\x01\x1b");  // other control bytes are glyphs
  EXPECT_EQ(RowText(4, 6, 7), "☺←");
  // Control characters and glyphs below 14 past the first few characters.
  ConsoleWindow(1, 8, 80, 9);
  // After CR the five characters Q to S overwrite A to E, leaving the cursor in column 6. The LF
  // of the next write keeps that column, and its BS makes k replace j.
  ConsoleWrite("ABCDEFGH\x0b\x0cIJKLMNOP\rQ\x80\xfeRS");
  ConsoleWrite("\nabcdefghij\bklmnopqrstuvwxyz");
  EXPECT_EQ(RowText(8, 1, 20), "QÇ■RSFGH♂♀IJKLMNOP  ");
  EXPECT_EQ(RowText(9, 1, 32), "     abcdefghiklmnopqrstuvwxyz  ");
}

TEST_F(ConsoleTest, ClearingUsesTheCurrentBackground) {
  ConsoleWrite("0123456789");
  ConsoleWindow(2, 2, 9, 3);
  TextBackground(4);
  ClrScr();
  // High digit 4 is the new background, low digit 7 the unchanged text colour.
  EXPECT_EQ(AttrAt(2, 2), 0x47);
  EXPECT_EQ(AttrAt(9, 3), 0x47);
  EXPECT_EQ(AttrAt(10, 3), 0x07);
  EXPECT_EQ(RowText(1, 1, 10), "0123456789");

  ConsoleWindow(1, 1, 80, 25);
  TextBackground(1);
  GotoXY(4, 1);
  ClrEol();
  EXPECT_EQ(RowText(1, 1, 5), "012  ");
  EXPECT_EQ(AttrAt(3, 1), 0x07);
  EXPECT_EQ(AttrAt(80, 1), 0x17);
  EXPECT_EQ(WhereX(), 4) << "ClrEol leaves the cursor";
}

TEST_F(ConsoleTest, PositionsAreWindowRelativeAndOutsideOnesAreIgnored) {
  // The window has 48 columns and 2 rows. GotoXY(13, 2) lands on screen column 31 + 12 = 43 and
  // row 22 + 1 = 23; column 49, row 3 and column 0 each miss by one and leave the cursor alone.
  ConsoleWindow(31, 22, 78, 23);
  EXPECT_EQ(console.screen.cursorColumn, 31);
  GotoXY(13, 2);
  EXPECT_EQ(console.screen.cursorColumn, 43);
  EXPECT_EQ(console.screen.cursorRow, 23);
  GotoXY(49, 1);
  GotoXY(1, 3);
  GotoXY(0, 1);
  EXPECT_EQ(WhereX(), 13);
  EXPECT_EQ(WhereY(), 2);

  // A refused window leaves the previous one in force, as the unchanged left and bottom edges
  // show.
  ConsoleWindow(10, 5, 9, 6);  // left beyond right
  ConsoleWindow(1, 1, 81, 25);
  EXPECT_EQ(console.left, 31);
  EXPECT_EQ(console.bottom, 23);
}

}  // namespace
}  // namespace zet
