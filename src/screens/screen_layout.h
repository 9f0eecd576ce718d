#pragma once
// The lines of a change-area screen file, in TriBBS colour codes. Colour
// codes take no room on the caller's screen: every framed line is 78
// characters wide as the caller sees it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "screens/screen_state.h"

namespace zet {

/// "Zet TriBBS Custom Screen V10.25" and the maker, left out by NOCPRGHT.
struct ScreenHead {
  std::string boardName;
  bool credits = true;
  ClockTime time;
  CalendarDate date;
};

/// One listed area as its line shows it.
struct AreaLineFacts {
  int number = 0;
  std::string_view name;  ///< the record's 41 characters, or the older one's cut at a double blank
  AreaCounts counts;
  bool isPrivate = false, offLine = false;
};

/// From "@CLS@@MOREON@" to the blank line before the first area line.
std::vector<std::string> HeadLines(const ScreenSettings& s, const ScreenHead& head);
std::string AreaLine(const ScreenSettings& s, const AreaLineFacts& area);
/// "@MORE@", the box with the totals, the closing TAB line.
std::vector<std::string> TotalsLines(const ScreenSettings& s, const AreaCounts& totals);

}  // namespace zet
