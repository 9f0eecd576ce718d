#include "platform/local_time.h"

#include <time.h>

#include <algorithm>
#include <cstdlib>

namespace zet {

LocalZoneState localZone;

namespace {

// localtime_r and mktime need not look at TZ again; tzset makes a changed
// TZ count. It reads the zone afresh (a look at /etc/localtime) every time,
// so it runs only when TZ is not what it was at its last run.
void ReadZoneIfChanged() {
  const char* tz = std::getenv("TZ");
  if (!localZone.set || localZone.tzSet != (tz != nullptr) || (tz != nullptr && localZone.tz != tz)) {
    ::tzset();
    localZone = {true, tz != nullptr, tz != nullptr ? tz : ""};
  }
}

}  // namespace

std::tm LocalTimeOf(std::int64_t unixSeconds) {
  ReadZoneIfChanged();
  std::time_t seconds = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  return local;
}

int LocalUtcOffsetMinutes(const CalendarDate& date, int hour, int minute, int second) {
  ReadZoneIfChanged();
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;  // the zone's rule decides
  ::mktime(&local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

DosDateTime DosTimeOf(std::int64_t unixSeconds) {
  std::tm local = LocalTimeOf(unixSeconds);
  int year = local.tm_year + 1900;
  if (year < 1980) return DosDateTime{1980, 1, 1, 0, 0, 0};
  if (year > 2107) return DosDateTime{2107, 12, 31, 23, 59, 58};
  return DosDateTime{year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     std::min(local.tm_sec, 59) / 2 * 2};
}

}  // namespace zet
