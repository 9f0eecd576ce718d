#pragma once
// The areas a screen maker's run walks, read once for all its screens: a
// board changes while the run goes on, but not between the screens of one
// run as a caller sees them; the next command's run reads the board afresh.
#include <cstdint>

#include "screens/screen_state.h"

namespace zet {

/// Area n as the run has read it: its record loaded the first time a
/// screen walks it (and again while it cannot be read, as every screen
/// would try it); nullptr when it is left out.
ScreenArea* WalkedArea(ScreenRun& screens, std::int32_t n);
/// The area's list counted the first time a screen lists it; a list that
/// is missing or cannot be opened has no entries.
const AreaCounts& ListCounts(ScreenRun& screens, ScreenArea& area);

}  // namespace zet
