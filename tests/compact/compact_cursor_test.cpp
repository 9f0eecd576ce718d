// The compact edition shows a working cursor shape while a command reads its
// sections, where ZetFL hides the cursor; the terminal gets it as a cursor
// style.
#include <gtest/gtest.h>

#include <string>

#include "frame/console.h"
#include "frame/display.h"
#include "platform/screen_render.h"

namespace zet {
namespace {

TEST(CompactCursor, HideAndShowSetTheShapesOrHideTheCursor) {
  for (bool shaped : {false, true}) {
    console.Reset();
    console.shapedCursor = shaped;
    HideCursor();
    EXPECT_EQ(console.screen.cursorVisible, shaped);
    EXPECT_EQ(console.screen.cursorShape, shaped ? CursorShape::Underline : CursorShape::Normal);
    ShowCursor();
    EXPECT_TRUE(console.screen.cursorVisible);
    EXPECT_EQ(console.screen.cursorShape, CursorShape::Normal);
  }
  console.Reset();
}

TEST(CompactCursor, AShapeChangeIsSentOnceAsACursorStyle) {
  ScreenCells drawn, screen;
  AnsiRedraw(drawn, false, screen);
  screen.cursorShape = CursorShape::Underline;
  EXPECT_EQ(AnsiRedraw(drawn, true, screen), "\x1b[4 q");
  EXPECT_EQ(AnsiRedraw(drawn, true, screen), "");
  screen.cursorShape = CursorShape::Normal;
  EXPECT_EQ(AnsiRedraw(drawn, true, screen), "\x1b[0 q");
}

}  // namespace
}  // namespace zet
