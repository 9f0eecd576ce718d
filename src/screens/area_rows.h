#pragma once
// The screen makers' rows in MainWindow: one per area drawn, the counts
// rewritten as they grow.
#include "screens/screen_state.h"

namespace zet {

/// Empty grid rows over the whole window, cursor to its top.
void PrepareAreaRows();
/// The area's row at MainRow.
void DrawAreaRow(const ScreenArea& area, const AreaCounts& counts);
/// The next area goes one row down (the window scrolls at its bottom).
void NextAreaRow();

}  // namespace zet
