#include "frame/console.h"

#include <algorithm>
#include <cstdint>

#include "platform/terminal.h"

namespace zet {

ConsoleState console;

void ConsoleState::Reset() { *this = ConsoleState{}; }

namespace {

// Background in the high four bits, foreground in the low: white 15 on red 4 gives 4 * 16 + 15 =
// 79. The masks in TextColor and TextBackground keep the result at 127 or less.
std::uint8_t CurrentAttr() {
  return static_cast<std::uint8_t>(console.background * 16 + console.foreground);
}

void FillRow(int row, int from, int to) {
  const Cell blank{' ', CurrentAttr()};
  for (int column = from; column <= to; ++column) console.screen.At(column, row) = blank;
}

void ScrollWindowUp() {
  int width = console.right - console.left + 1;
  // Goes from the top down, so each row is copied upwards before it is overwritten itself. Columns
  // outside the window stay untouched.
  for (int row = console.top; row < console.bottom; ++row)
    std::copy_n(&console.screen.At(console.left, row + 1), width, &console.screen.At(console.left, row));
  FillRow(console.bottom, console.left, console.right);
}

// Keeps the column; on the bottom row the text moves instead of the cursor, which therefore stays
// inside the window.
void LineFeed() {
  if (console.screen.cursorRow == console.bottom) ScrollWindowUp();
  else ++console.screen.cursorRow;
}

bool IsControl(unsigned char ch) { return ch <= '\r' && (ch == '\a' || ch == '\b' || ch == '\n' || ch == '\r'); }

/// The glyphs from the start of `text` that go on the cursor's row, up to
/// its first control character and the window's right edge, at once: a
/// status line is rewritten for every entry of a list.
std::size_t PutGlyphRun(std::string_view text) {
  ScreenCells& s = console.screen;
  const std::size_t room = static_cast<std::size_t>(std::max(1, console.right - s.cursorColumn + 1));
  const std::size_t limit = std::min(room, text.size());
  const std::uint8_t attr = CurrentAttr();
  Cell* cell = &s.At(s.cursorColumn, s.cursorRow);
  std::size_t run = 0;
  while (run < limit && !IsControl(static_cast<unsigned char>(text[run]))) ++run;
  for (std::size_t k = 0; k < run; ++k) cell[k] = Cell{static_cast<unsigned char>(text[k]), attr};
  if (run < room) {
    s.cursorColumn += static_cast<int>(run);
  } else {
    s.cursorColumn = console.left;
    LineFeed();
  }
  return run;
}

void WriteBytes(std::string_view text) {
  ScreenCells& s = console.screen;
  while (!text.empty()) {
    switch (static_cast<unsigned char>(text[0])) {
      case '\a': break;
      case '\b': if (s.cursorColumn > console.left) --s.cursorColumn; break;
      case '\n': LineFeed(); break;
      case '\r': s.cursorColumn = console.left; break;
      default:
        // The first byte is no control character here, so at least one glyph is consumed and the
        // loop advances.
        text.remove_prefix(PutGlyphRun(text));
        continue;
    }
    text.remove_prefix(1);
  }
}

void Changed() { TerminalChanged(console.screen); }

}  // namespace

void ConsoleWindow(int left, int top, int right, int bottom) {
  // Both checks come before the first assignment, so a refused window leaves the old one and its
  // cursor whole.
  if (left < 1 || left > right || right > kScreenColumns) return;
  if (top < 1 || top > bottom || bottom > kScreenRows) return;
  console.left = left;
  console.top = top;
  console.right = right;
  console.bottom = bottom;
  console.screen.cursorColumn = left;
  console.screen.cursorRow = top;
  Changed();
}

void TextColor(int colour) { console.foreground = colour & 0x0F; }

void TextBackground(int colour) { console.background = colour & 0x07; }

void ClrScr() {
  for (int row = console.top; row <= console.bottom; ++row) FillRow(row, console.left, console.right);
  console.screen.cursorColumn = console.left;
  console.screen.cursorRow = console.top;
  Changed();
}

void GotoXY(int column, int row) {
  // Window column 49 in a window starting at screen column 3 is screen column 3 + 49 - 1 = 51.
  int screenColumn = console.left + column - 1, screenRow = console.top + row - 1;
  if (column < 1 || screenColumn > console.right || row < 1 || screenRow > console.bottom) return;
  console.screen.cursorColumn = screenColumn;
  console.screen.cursorRow = screenRow;
  Changed();
}

int WhereX() { return console.screen.cursorColumn - console.left + 1; }

int WhereY() { return console.screen.cursorRow - console.top + 1; }

void ConsoleWrite(std::string_view text) {
  WriteBytes(text);
  Changed();
}

void ConsoleWriteLn(std::string_view text) {
  WriteBytes(text);
  WriteBytes("\r\n");
  Changed();
}

void ClrEol() {
  FillRow(console.screen.cursorRow, console.screen.cursorColumn, console.right);
  Changed();
}

void SetCursorVisible(bool visible) {
  console.screen.cursorVisible = visible;
  Changed();
}

void SetCursorShape(CursorShape shape) {
  console.screen.cursorShape = shape;
  Changed();
}

}  // namespace zet
