#pragma once
// The system clock and calendar, in local time (TZ honoured).
namespace zet {

struct ClockTime {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};
struct CalendarDate {
  int year = 1980, month = 1, day = 1;
  int weekday = 0;  ///< 0 Sunday .. 6 Saturday
};

ClockTime TimeOfDay();
CalendarDate Today();
/// Seconds on a clock that never jumps, for waits and timeouts.
double MonotonicSeconds();
void WaitMilliseconds(int ms);

}  // namespace zet
