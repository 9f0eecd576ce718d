#pragma once
// The "List created at" line of the lists, pages and screens, and the credit
// line naming the program's maker.
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace zet {

inline constexpr std::string_view kMakerCredit = "Written by the Zet Software team";

/// "List created at 09:05:07 on Tuesday, December 23, 1997".
std::string CreatedAtText(const ClockTime& time, const CalendarDate& date);

}  // namespace zet
