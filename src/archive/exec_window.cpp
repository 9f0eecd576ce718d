#include "archive/exec_window.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "archive/child_program.h"
#include "frame/console.h"
#include "platform/cp437.h"

namespace zet {

namespace {

struct FrameChars {
  std::string_view topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
  std::string_view titleLeft, titleRight;
};

// Style n is entry n - 1. Every piece must be one byte per screen column, as the drawing code
// counts bytes.
constexpr std::array<FrameChars, 4> kFrameStyles{{
    {"╔"_cp, "╗"_cp, "╚"_cp, "╝"_cp, "═"_cp, "║"_cp, "╣ "_cp, " ╠"_cp},
    {"+", "+", "+", "+", "-", "|", "+ ", " +"},
    {"#", "#", "#", "#", "#", "#", "# ", " #"},
    {"+", "+", "+", "+", "-", "|", "| ", " |"},
}};

std::optional<FrameChars> StyleOf(int style) {
  if (style < 1 || style > static_cast<int>(kFrameStyles.size())) return std::nullopt;
  return kFrameStyles[style - 1];
}

void Colours(int text, int back) {
  TextColor(text & 0xFF);
  TextBackground(back & 0xFF);
}

void WriteAt(int column, int row, std::string_view text) {
  GotoXY(column, row);
  ConsoleWrite(text);
}

void DrawFrame(const ExecFrame& f, const FrameChars& c) {
  // The corners take two columns, so a frame from 3 to 78 gets a rule of 74. The lower limit of 0
  // matters because a negative count would become a huge string length.
  std::string rule(std::max(0, f.right - f.left - 1), c.horizontal[0]);
  WriteAt(f.left, f.top, std::string(c.topLeft) + rule + std::string(c.topRight));
  for (int row = f.top + 1; row < f.bottom; ++row) {
    WriteAt(f.left, row, c.vertical);
    WriteAt(f.right, row, c.vertical);
  }
  WriteAt(f.left, f.bottom, std::string(c.bottomLeft) + rule + std::string(c.bottomRight));
}

void DrawTitle(const ExecFrame& f, const FrameChars& c, std::string_view title) {
  // "Dos Execution" has 13 characters; in a frame from 3 to 78 that gives (75 - 13) / 2 + 3 - 2 =
  // 32. The left ornament takes columns 32 and 33, and the title starts at 34.
  int length = static_cast<int>(title.size());
  // A title nearly as wide as a frame at the screen's left edge would start
  // left of column 1; it starts there instead.
  int column = std::max(1, (f.right - f.left - length) / 2 + f.left - 2);
  Colours(f.frameText, f.frameBack);
  WriteAt(column, f.top, c.titleLeft);
  Colours(f.titleText, f.titleBack);
  ConsoleWrite(title);
  Colours(f.frameText, f.frameBack);
  ConsoleWrite(c.titleRight);
}

}  // namespace

std::uint16_t ExecInWindow(std::string_view program, std::string_view parameters,
                           std::string_view title, const ExecFrame& frame) {
  if (frame.left < 1 || frame.right > kScreenColumns) return kBadColumns;
  if (frame.top < 1 || frame.bottom > kScreenRows - 1) return kBadRows;
  ConsoleWindow(1, 1, kScreenColumns, kScreenRows);
  if (std::optional<FrameChars> chars = StyleOf(frame.style)) {
    Colours(frame.frameText, frame.frameBack);
    DrawFrame(frame, *chars);
    if (!title.empty()) {
      if (static_cast<int>(title.size()) > frame.right - frame.left) return kTitleTooLong;
      DrawTitle(frame, *chars, title);
    }
  }
  Colours(frame.innerText, frame.innerBack);
  ConsoleWindow(frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1);
  ClrScr();
  std::uint16_t result = ExecShrunk(program, parameters);
  ConsoleWindow(1, 1, kScreenColumns, kScreenRows);
  return result;
}

}  // namespace zet
