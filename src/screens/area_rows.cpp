#include "screens/area_rows.h"

#include "frame/console.h"
#include "frame/display.h"
#include "platform/cp437.h"

namespace zet {

namespace {

inline constexpr int kMainWindowRows = 14;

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

void DrawAreaRow(const ScreenArea& area, const AreaCounts& counts) {
  SelectMainWindow();
  WriteAreaRow(area.number, area.Name(), counts.Files, counts.Bytes);
}

void NextAreaRow() {
  MainLine();
  // Taken from the cursor instead of counted up, so that it still holds after a scroll.
  rows.MainRow = WhereY();
}

}  // namespace zet
