/*
 * Replaces the clock service with one that reads the global fakeClock, so time moves only when a
 * test or a wait moves it. A wait goes through AdvanceFakeClock, which keeps the time of day, the
 * date and the monotonic time in step. UsingFakeClock resets that state and restores the earlier
 * service at the end of its scope.
 */
#include "support/fake_clock.h"

#include <chrono>
#include <cmath>

#include "platform/services.h"

namespace zet::test {

FakeClockState fakeClock;

namespace {

ClockTime FakeTimeOfDay() {
  double at = fakeClock.secondsOfDay;
  int whole = static_cast<int>(at);
  // 3725.5 seconds give 1:02:05 and 50 hundredths.
  return ClockTime{whole / 3600, whole / 60 % 60, whole % 60, static_cast<int>((at - whole) * 100)};
}

CalendarDate FakeToday() { return fakeClock.date; }
double FakeMonotonic() { return fakeClock.monotonic; }

void FakeWait(int ms) {
  if (ms <= 0) return;
  fakeClock.waited += ms / 1000.0;
  AdvanceFakeClock(ms / 1000.0);
}

const ClockService kFakeClock = {FakeTimeOfDay, FakeToday, FakeMonotonic, FakeWait};

CalendarDate NextDay(const CalendarDate& date) {
  using namespace std::chrono;
  // Counting in days carries over month and year ends: 31 December 2026 becomes 1 January 2027,
  // weekday 5 with Sunday as 0.
  sys_days next = sys_days(year_month_day(year(date.year), month(date.month), day(date.day))) + days(1);
  year_month_day ymd(next);
  return CalendarDate{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                      static_cast<int>(static_cast<unsigned>(ymd.day())),
                      static_cast<int>(weekday(next).c_encoding())};
}

}  // namespace

void AdvanceFakeClock(double seconds) {
  fakeClock.monotonic += seconds;
  fakeClock.secondsOfDay += seconds;
  // A loop, since one step may pass several midnights: 48 hours from noon turn the date twice.
  while (fakeClock.secondsOfDay >= 86400) {
    fakeClock.secondsOfDay -= 86400;
    fakeClock.date = NextDay(fakeClock.date);
  }
}

void SetFakeTimeOfDay(int hour, int minute, int second) {
  // The date and the monotonic time stay as they are.
  fakeClock.secondsOfDay = hour * 3600 + minute * 60 + second;
}

UsingFakeClock::UsingFakeClock() : previous_(services.clock) {
  fakeClock = {};
  services.clock = &kFakeClock;
}

UsingFakeClock::~UsingFakeClock() { services.clock = previous_; }

}  // namespace zet::test
