#pragma once
// Local time as the C library computes it, TZ honoured.
#include <cstdint>
#include <ctime>
#include <string>

#include "platform/clock.h"
#include "platform/dos_file.h"

namespace zet {

/// The TZ value the C library last read its zone for.
struct LocalZoneState {
  bool set = false;    ///< the zone was read at all
  bool tzSet = false;  ///< TZ was set then
  std::string tz;
  void Reset() { *this = LocalZoneState{}; }
};
extern LocalZoneState localZone;

std::tm LocalTimeOf(std::int64_t unixSeconds);

/// Minutes east of UTC of the local time the clocks show as `date` at
/// hour:minute:second, by the zone's rule for that day. A time the clocks
/// skip or show twice (a change of summer time) takes the offset mktime
/// chooses for it.
int LocalUtcOffsetMinutes(const CalendarDate& date, int hour, int minute, int second);

/// DOS date and time of a host time stamp: two-second steps, and the years
/// DOS can store (1980 to 2107), earlier and later times clamped to them.
DosDateTime DosTimeOf(std::int64_t unixSeconds);

}  // namespace zet
