#include "screens/area_rows.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "frame/console.h"
#include "frame/display.h"
#include "platform/cp437.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

inline constexpr int kMainWindowRows = 14;

// The console row holds 32-bit counts; a larger one shows as the largest.
std::int32_t RowCount(std::int64_t n) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(n, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void PrepareAreaRows() {
  SelectMainWindow();
  for (int row = 1; row <= kMainWindowRows; ++row) {
    GotoXY(1, row);
    ConsoleWrite("    │                                           │           │              "_cp);
  }
  rows.MainRow = 1;
  GotoXY(1, rows.MainRow);
}

void DrawAreaRow(int area, const AreaCounts& counts) {
  SelectMainWindow();
  WriteAreaRow(area, board.area.Name, RowCount(counts.Files), RowCount(counts.Bytes));
}

void NextAreaRow() {
  MainLine();
  rows.MainRow = WhereY();
}

}  // namespace zet
