#include "filelst/list_row.h"

#include <string>

#include "filelst/area_walk.h"
#include "filelst/filelst_state.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

// Only the column changes; the row is whatever the cursor is on.
void WriteCell(int column, std::string_view text) {
  GotoXY(column, WhereY());
  ConsoleWrite(text);
}

enum class Align { Left, Right };

/// `lead`, then the count padded to n + 1 characters as PadLeft or PadRight
/// pads it, built in place: the counts are redrawn for every entry.
void WriteCount(int column, std::string_view lead, std::int64_t count, int n, Align align) {
  // A count of 7 with n = 4, aligned right, gives the bar, four blanks and "7"; with n = 2,
  // aligned left, the bar, "7" and two blanks. The padding overwrites digits left from an earlier
  // drawing. A count longer than n digits gets none and is not cut.
  std::string cell(lead);
  std::size_t start = cell.size();
  AppendCountText(cell, count);
  std::size_t length = cell.size() - start;
  if (static_cast<int>(length) <= n)
    cell.insert(align == Align::Right ? start : cell.size(), static_cast<std::size_t>(n) + 1 - length, ' ');
  WriteCell(column, cell);
}

void WriteCounts(const ReconcileCounts& c) {
  constexpr std::string_view bar = "│"_cp;
  WriteCount(49, bar, c.addedToList, 4, Align::Right);
  WriteCount(56, bar, c.deletedFromDisk, 2, Align::Left);
  WriteCount(60, "", c.deletedFromList, 2, Align::Right);
  WriteCount(63, bar, c.sizeChanged, 4, Align::Right);
  WriteCount(70, bar, c.dateChanged, 4, Align::Right);
}

}  // namespace

void StartListRow(std::int32_t n, std::string_view name, const ReconcileCounts& counts) {
  StartAreaRowOfWalk();
  WriteAreaRowName(n, name);
  WriteCounts(counts);
  rows.MainRow = WhereY();
}

void ShowListCounts(const ReconcileCounts& counts) {
  SelectMainWindow();
  WriteCounts(counts);
}

}  // namespace zet
