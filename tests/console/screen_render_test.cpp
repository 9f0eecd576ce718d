// The bytes the renderer sends: only changed runs, PC colours as ANSI
// colours, CP437 as UTF-8; and the plain final screen for a pipe.
#include "platform/screen_render.h"

#include <gtest/gtest.h>

#include <string>

namespace zet {
namespace {

// A visible cursor is hidden while cells are sent and shown again at the end.
const std::string kHide = "\x1b[?25l", kShow = "\x1b[?25h";

// Sets each cell explicitly, so that the expected bytes do not depend on how a new ScreenCells is
// filled.
ScreenCells BlankScreen() {
  ScreenCells screen;
  for (Cell& cell : screen.cells) cell = Cell{' ', 0x07};
  return screen;
}

// Redraws with the terminal's content known to be `drawn`, which is brought up to date by the
// call.
std::string Redraw(ScreenCells& drawn, const ScreenCells& screen) { return AnsiRedraw(drawn, true, screen); }

TEST(AnsiRedrawTest, PcColoursBecomeAnsiColours) {
  struct Case {
    std::uint8_t attr;
    const char* sgr;
  };
  // Red and blue swap places between the two colour orders. 0x1F has background 1, which becomes
  // 44, and colour 15, the bright form of 7, which becomes 97.
  const Case cases[] = {{0x07, "37;40"}, {0x0F, "97;40"}, {0x1F, "97;44"}, {0x4F, "97;41"},
                        {0x3E, "93;46"}, {0x60, "30;43"}, {0x59, "94;45"}, {0x2C, "91;42"},
                        {0x08, "90;40"}, {0x71, "34;47"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sgr);
    ScreenCells drawn = BlankScreen(), screen = drawn;
    screen.At(5, 3) = Cell{'Z', c.attr};
    EXPECT_EQ(Redraw(drawn, screen),
              kHide + "\x1b[3;5H\x1b[" + c.sgr + "mZ" + "\x1b[1;1H" + kShow);
    EXPECT_EQ(drawn.cells, screen.cells);
  }
}

TEST(AnsiRedrawTest, SendsOnlyWhatChanged) {
  ScreenCells drawn = BlankScreen(), screen = drawn;
  EXPECT_EQ(Redraw(drawn, screen), "");

  screen.At(10, 7).ch = 'a';
  screen.At(13, 7).ch = 'b';  // a short gap is bridged
  screen.At(40, 7).ch = 'c';  // a long one is skipped with a cursor move
  screen.cursorColumn = 2;
  screen.cursorRow = 4;
  // Columns 11 and 12 are sent again as two blanks, which is shorter than another cursor move. The
  // colours are sent once because all three letters share them.
  EXPECT_EQ(Redraw(drawn, screen),
            kHide + "\x1b[7;10H\x1b[37;40ma  b\x1b[7;40Hc" + "\x1b[4;2H" + kShow);
  EXPECT_EQ(Redraw(drawn, screen), "");

  screen.cursorColumn = 80;
  // With no cell changed, the move alone is sent, without hiding the cursor.
  EXPECT_EQ(Redraw(drawn, screen), "\x1b[4;80H");
  screen.cursorVisible = false;
  EXPECT_EQ(Redraw(drawn, screen), kHide);
  screen.At(80, 25) = Cell{0xC9, 0x1F};  // a hidden cursor is not shown for the draw
  EXPECT_EQ(Redraw(drawn, screen), "\x1b[25;80H\x1b[97;44m╔\x1b[4;80H");
  screen.cursorVisible = true;
  EXPECT_EQ(Redraw(drawn, screen), kShow);
}

TEST(AnsiRedrawTest, UnknownTerminalGetsEveryCell) {
  ScreenCells drawn, screen = BlankScreen();
  screen.At(1, 1).ch = 0xB0;
  // With false the content of `drawn` is not relied on, so each row is addressed from column 1.
  // Afterwards it matches the screen, and a repeated call sends nothing.
  std::string out = AnsiRedraw(drawn, false, screen);
  EXPECT_EQ(out.rfind(kHide + "\x1b[1;1H\x1b[37;40m░ ", 0), 0u) << out.substr(0, 40);
  for (int row = 1; row <= kScreenRows; ++row)
    EXPECT_NE(out.find("\x1b[" + std::to_string(row) + ";1H"), std::string::npos) << row;
  EXPECT_EQ(drawn.cells, screen.cells);
  EXPECT_EQ(AnsiRedraw(drawn, true, screen), "");
}

TEST(ScreenAsTextTest, DropsTrailingBlanksAndEmptyLines) {
  ScreenCells screen = BlankScreen();
  const char* top = "╔═╗ a";
  screen.At(1, 1).ch = 0xC9;
  screen.At(2, 1).ch = 0xCD;
  screen.At(3, 1).ch = 0xBB;
  screen.At(5, 1).ch = 'a';
  screen.At(3, 3).ch = 'x';
  screen.At(4, 3).ch = '\0';  // draws as a blank
  screen.At(80, 3).attr = 0x4F;
  // The blank inside the first row and the empty second row stay, since text follows them. The
  // coloured blank in column 80 is dropped like a plain one, because colour does not count in the
  // text.
  EXPECT_EQ(ScreenAsText(screen), std::string(top) + "\n\n  x\n");
  EXPECT_EQ(ScreenAsText(BlankScreen()), "");
}

}  // namespace
}  // namespace zet
