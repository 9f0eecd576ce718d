#pragma once
// Which areas a screen lists.
#include <cstdint>
#include <string_view>

#include "screens/screen_state.h"

namespace zet {

/// SCREEN: the level reaches the area's, and a private area only when the
/// PRIVATE flag is "Y".
bool ScreenRuleLists(const ScreenArea& area, std::int16_t level, std::string_view privateFlag);
/// LOGON: a public area by level alone, a private one by the caller's
/// access alone.
bool LogonRuleLists(const ScreenArea& area, std::int16_t level, bool mayEnterPrivate);

}  // namespace zet
