/*
 * Supplies time, date and waits through the installed clock service, with the host's clock as one
 * such service. Callers use the short forwarding functions at the end, so replacing services.clock
 * changes what the callers see. Wall-clock values come from a single reading in Now; timeouts use
 * a separate steady clock.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

#include "platform/local_time.h"
#include "platform/services.h"
#include "platform/stop_signals.h"

namespace zet {

namespace {

struct LocalNow {
  std::tm time;
  int hundredths;
};

LocalNow Now() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
  // Hundredths are cut, not rounded: 345 ms past the second gives 34, and 999 ms gives 99, never
  // 100.
  auto hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(since - seconds).count() / 10;
  return {LocalTimeOf(seconds.count()), static_cast<int>(hundredths)};
}

ClockTime HostTimeOfDay() {
  LocalNow now = Now();
  return ClockTime{now.time.tm_hour, now.time.tm_min, now.time.tm_sec, now.hundredths};
}

CalendarDate HostToday() {
  std::tm local = Now().time;
  // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

double HostMonotonicSeconds() {
  // steady_clock is CLOCK_MONOTONIC: it never jumps with the wall clock.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void HostWaitMilliseconds(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

const ClockService kHostClock = {HostTimeOfDay, HostToday, HostMonotonicSeconds, HostWaitMilliseconds};

ClockTime TimeOfDay() { return services.clock->timeOfDay(); }
CalendarDate Today() { return services.clock->today(); }
double MonotonicSeconds() { return services.clock->monotonicSeconds(); }
void WaitMilliseconds(int ms) {
  services.clock->waitMilliseconds(ms);
  // A stop signal that arrived during the wait takes effect here.
  StopIfSignalled();
}

}  // namespace zet
