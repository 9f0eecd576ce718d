#pragma once
// The system clock and calendar, in local time (TZ honoured), through the
// installed clock service (see services.h).
namespace zet {

struct ClockTime {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};
struct CalendarDate {
  int year = 1980, month = 1, day = 1;
  int weekday = 0;  ///< 0 Sunday .. 6 Saturday
};

struct ClockService {
  ClockTime (*timeOfDay)();
  CalendarDate (*today)();
  /// Seconds on a clock that never jumps, for waits and timeouts.
  double (*monotonicSeconds)();
  void (*waitMilliseconds)(int ms);
};

/// The host's clock.
extern const ClockService kHostClock;

ClockTime TimeOfDay();
CalendarDate Today();
double MonotonicSeconds();
void WaitMilliseconds(int ms);

}  // namespace zet
