/*
 * Compares the wanted screen with a record of what the terminal was last sent and builds the
 * escape sequences and glyphs for the difference; it also turns a screen into plain lines. A
 * redraw collects the cell bytes of all rows first, because only then is it known whether the
 * cursor must be hidden ahead of them, and it places the cursor last. The record is updated as
 * bytes are appended, so the caller must write out the whole result to keep the two in step.
 */
#include "platform/screen_render.h"

#include <algorithm>

#include "platform/cp437.h"

namespace zet {

namespace {

constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";
// DECSCUSR: the terminal's own cursor, or a steady underline.
constexpr std::string_view kNormalCursor = "\x1b[0 q";
constexpr std::string_view kUnderlineCursor = "\x1b[4 q";

/// A gap of fewer unchanged cells than this is resent rather than skipped
/// with a cursor move, which costs about as many bytes.
constexpr int kBridge = 4;

/// PC colour order (blue before red) to the ANSI order (red before blue).
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void AppendCursorTo(std::string& out, int column, int row) {
  out += "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

// Attribute 0x1F gives foreground 15, code 90 + 7 = 97, and background 1, code 40 + 4 = 44. The
// top bit is masked off, so background codes stay within 40 to 47.
void AppendColours(std::string& out, std::uint8_t attr) {
  int foreground = attr & 0x0F, background = (attr >> 4) & 0x07;
  int fg = foreground < 8 ? 30 + kAnsiColour[foreground] : 90 + kAnsiColour[foreground - 8];
  out += "\x1b[" + std::to_string(fg) + ';' + std::to_string(40 + kAnsiColour[background]) + 'm';
}

struct RowDiff {
  ScreenCells& drawn;
  bool known;
  const ScreenCells& screen;
  std::string& out;
  int colours = -1;  ///< attribute the terminal writes with now, -1 unknown

  bool Differs(int column, int row) const {
    return !known || !(drawn.At(column, row) == screen.At(column, row));
  }

  int RunEnd(int start, int row) const {
    int end = start;
    // The distance counts from the last changed cell: with changes at 10 and 14 the three cells
    // between are resent in one run, while a change at 15 is left to a new run.
    for (int column = start + 1; column <= kScreenColumns && column - end <= kBridge; ++column)
      if (Differs(column, row)) end = column;
    return end;
  }

  void SendRun(int start, int end, int row) {
    AppendCursorTo(out, start, row);
    for (int column = start; column <= end; ++column) {
      const Cell& cell = screen.At(column, row);
      if (cell.attr != colours) {
        AppendColours(out, cell.attr);
        colours = cell.attr;
      }
      AppendGlyphUtf8(out, cell.ch);
      drawn.At(column, row) = cell;
    }
  }

  void SendRow(int row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      if (!Differs(column, row)) continue;
      int end = RunEnd(column, row);
      SendRun(column, end, row);
      column = end;
    }
  }
};

void AppendCursor(std::string& out, ScreenCells& drawn, bool known, const ScreenCells& screen,
                  bool cellsSent) {
  bool wasVisible = known ? drawn.cursorVisible : true;
  bool moved = !known || drawn.cursorColumn != screen.cursorColumn || drawn.cursorRow != screen.cursorRow;
  if (cellsSent || moved) AppendCursorTo(out, screen.cursorColumn, screen.cursorRow);
  // Once cells were sent the cursor is hidden, so it must be shown again even when the record says
  // it was visible.
  if (screen.cursorVisible && (cellsSent || !wasVisible)) out += kShowCursor;
  if (!screen.cursorVisible && wasVisible && !cellsSent) out += kHideCursor;
  drawn.cursorColumn = screen.cursorColumn;
  drawn.cursorRow = screen.cursorRow;
  drawn.cursorVisible = screen.cursorVisible;
  CursorShape shown = known ? drawn.cursorShape : CursorShape::Normal;
  if (screen.cursorShape != shown)
    out += screen.cursorShape == CursorShape::Underline ? kUnderlineCursor : kNormalCursor;
  drawn.cursorShape = screen.cursorShape;
}

}  // namespace

std::string AnsiRedraw(ScreenCells& drawn, bool known, const ScreenCells& screen) {
  std::string cells;
  RowDiff diff{drawn, known, screen, cells};
  for (int row = 1; row <= kScreenRows; ++row) diff.SendRow(row);
  std::string out;
  bool cellsSent = !cells.empty();
  // The cursor stays out of sight while it jumps from run to run.
  if (cellsSent && (!known || drawn.cursorVisible)) out += kHideCursor;
  out += cells;
  AppendCursor(out, drawn, known, screen, cellsSent);
  return out;
}

int LastShownRow(const ScreenCells& screen) {
  for (int row = kScreenRows; row > 1; --row)
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = screen.At(column, row);
      // The mask covers the same background bits that AppendColours sends, so a space with bit 7
      // as its only background bit counts as empty.
      if ((cell.ch != ' ' && cell.ch != '\0') || (cell.attr & 0x70) != 0) return row;
    }
  return 1;
}

std::string ScreenAsText(const ScreenCells& screen, int columns) {
  std::string text;
  std::size_t keep = 0;  // length of text up to its last non-empty line
  for (int row = 1; row <= kScreenRows; ++row) {
    int last = std::min(columns, kScreenColumns);
    while (last >= 1 && (screen.At(last, row).ch == ' ' || screen.At(last, row).ch == '\0')) --last;
    for (int column = 1; column <= last; ++column) AppendGlyphUtf8(text, screen.At(column, row).ch);
    text += '\n';
    if (last >= 1) keep = text.size();
  }
  text.resize(keep);
  return text;
}

}  // namespace zet
