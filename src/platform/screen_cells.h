#pragma once
// The 80 x 25 text screen as cells of character and colour, the shape the
// console model keeps and the terminal renderer draws.
#include <array>
#include <cstdint>

namespace zet {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

struct Cell {
  unsigned char ch = ' ';
  std::uint8_t attr = 0x0F;  ///< background * 16 + foreground, PC colours
  bool operator==(const Cell&) const = default;
};

/// The terminal's cursor styles that stand in for the PC's cursor shapes.
enum class CursorShape { Normal, Underline };

struct ScreenCells {
  std::array<Cell, kScreenColumns * kScreenRows> cells{};
  int cursorColumn = 1, cursorRow = 1;  ///< screen coordinates, 1-based
  bool cursorVisible = true;
  CursorShape cursorShape = CursorShape::Normal;
  Cell& At(int column, int row) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
  const Cell& At(int column, int row) const { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
};

}  // namespace zet
