#pragma once
// The PC text console: an 80 x 25 cell model with a current window, colours
// and cursor. Text that reaches the window's right edge continues on its next
// row, a line end moves to column 1 of the next row, a line end (or a wrap)
// past the bottom row scrolls the window up, clearing fills it with blanks
// in the current background. Coordinates inside a window are 1-based; as on
// the PC, a window or cursor position outside the screen or window is ignored.
#include <string_view>

#include "platform/screen_cells.h"

namespace zet {

struct ConsoleState {
  ScreenCells screen;
  int left = 1, top = 1, right = kScreenColumns, bottom = kScreenRows;  ///< current window
  int foreground = 15, background = 0;
  ScreenCells saved;  ///< SaveScreen / RestoreScreen (cells only)
  bool keptCursorVisible = true;  ///< the shape HideCursor keeps for ShowCursor
  /// The compact edition shows a working cursor shape instead of hiding it.
  bool shapedCursor = false;
  void Reset();
};
extern ConsoleState console;

void ConsoleWindow(int left, int top, int right, int bottom);  ///< cursor to its top-left
void TextColor(int colour);
void TextBackground(int colour);
void ClrScr();
void GotoXY(int column, int row);  ///< window-relative
int WhereX();
int WhereY();
/// Writes CP437 text at the cursor; CR, LF, BS and BEL act as on the PC: CR to
/// column 1, LF one row down in the same column, BS one column left within the
/// row, BEL nothing on the screen. Every other byte is drawn as its glyph.
void ConsoleWrite(std::string_view text);
void ConsoleWriteLn(std::string_view text = {});
void ClrEol();
void SetCursorVisible(bool visible);
void SetCursorShape(CursorShape shape);

}  // namespace zet
