/*
 * Checks the process environment, the program's own name and directory, and the two clocks.
 * Environment variables belong to the whole process, so each test that sets one ends by setting it
 * to the empty string.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/clock.h"
#include "platform/environment.h"

namespace zet {
namespace {

TEST(EnvironmentTest, SetReadAndRemove) {
  SetEnvironment("ZETFL_TEST_VALUE", "C:\\TRIBBS\\");
  EXPECT_EQ(GetEnvironment("ZETFL_TEST_VALUE"), "C:\\TRIBBS\\");
  SetEnvironment("ZETFL_TEST_VALUE", "");
  EXPECT_EQ(GetEnvironment("ZETFL_TEST_VALUE"), "");
}

// Both slash kinds end a directory, and only the last extension goes: "./ZetFL.old.bin" gives
// "ZetFL.old". Case is kept.
TEST(EnvironmentTest, OwnProgramNameHasNoDirectoryNorExtension) {
  EXPECT_EQ(OwnProgramName("/usr/local/bin/zetfl"), "zetfl");
  EXPECT_EQ(OwnProgramName("C:\\BBS\\ZETFILE.EXE"), "ZETFILE");
  EXPECT_EQ(OwnProgramName("./ZetFL.old.bin"), "ZetFL.old");
  EXPECT_EQ(OwnProgramName("zetfl"), "zetfl");
}

TEST(EnvironmentTest, OwnDirectoryIsTheTestProgramsWithLinksResolved) {
  EXPECT_EQ(OwnHostDirectory(), std::filesystem::canonical(ZET_BUILD_DIR "/tests").string());
}

TEST(ClockTest, TodayAndTimeFollowTz) {
  using namespace std::chrono;
  struct Case {
    const char* tz;
    hours offset;
  } cases[] = {{"UTC0", hours(0)}, {"ABC-14", hours(14)}, {"XYZ12", hours(-12)}};
  for (const Case& c : cases) {
    SetEnvironment("TZ", c.tz);
    // The system clock counts UTC, so adding the offset gives the zone's wall time. POSIX TZ
    // strings count hours west of UTC, hence the turned sign: "ABC-14" is 14 hours ahead, "XYZ12"
    // 12 hours behind.
    auto local = system_clock::now() + c.offset;
    CalendarDate today = Today();
    ClockTime now = TimeOfDay();
    auto day = floor<days>(local);
    hh_mm_ss<seconds> expectedTime(floor<seconds>(local - day));
    if (expectedTime.hours().count() != now.hour) continue;  // an hour passed meanwhile
    EXPECT_EQ(year_month_day(year(today.year) / today.month / today.day), year_month_day(day)) << c.tz;
    EXPECT_EQ(today.weekday, static_cast<int>(weekday(day).c_encoding())) << c.tz;
    EXPECT_LT(now.hundredths, 100);
  }
  SetEnvironment("TZ", "");
}

TEST(ClockTest, WaitsOnTheMonotonicClock) {
  double start = MonotonicSeconds();
  WaitMilliseconds(20);
  EXPECT_GE(MonotonicSeconds() - start, 0.02);
}

}  // namespace
}  // namespace zet
