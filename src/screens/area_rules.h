#pragma once
// Which areas a screen lists.
#include <cstdint>

#include "screens/screen_state.h"

namespace zet {

/// SCREEN: the level reaches the area's, and a private area only when
/// PRIVATE is on.
bool ScreenRuleLists(const ScreenArea& area, std::int16_t level, bool privateListed);
/// LOGON: a public area by level alone, a private one by the caller's
/// access alone.
bool LogonRuleLists(const ScreenArea& area, std::int16_t level, bool mayEnterPrivate);

}  // namespace zet
