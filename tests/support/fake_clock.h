#pragma once
// A clock that stands still until a wait moves it: waits return at once.
#include "platform/clock.h"

namespace zet::test {

struct FakeClockState {
  CalendarDate date{2026, 12, 24, 4};
  double secondsOfDay = 12 * 3600;
  double monotonic = 1000;
  double waited = 0;  ///< seconds spent in waits
};
extern FakeClockState fakeClock;

/// Moves the clock on; the date turns at midnight.
void AdvanceFakeClock(double seconds);
void SetFakeTimeOfDay(int hour, int minute, int second);

/// Installs the fake clock, set as its defaults, for the scope.
class UsingFakeClock {
 public:
  UsingFakeClock();
  ~UsingFakeClock();
  UsingFakeClock(const UsingFakeClock&) = delete;
  UsingFakeClock& operator=(const UsingFakeClock&) = delete;

 private:
  const ClockService* previous_;
};

}  // namespace zet::test
