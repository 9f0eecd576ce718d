// The closing screen's elapsed time, on a clock that passes midnight.
#include "app/end_of_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frame/console.h"
#include "frame/run_state.h"
#include "support/e2e.h"
#include "support/fake_clock.h"

namespace zet {
namespace {

// Reads the 25 rows of 80 columns as text. The line break after each row keeps a search from
// matching across two rows.
std::string ScreenText() {
  std::string text;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) text += static_cast<char>(console.screen.At(column, row).ch);
    text += '\n';
  }
  return text;
}

// 3725 s is 3600 + 2 * 60 + 5, hence 1h 2m 5s. The other cases pass midnight: 23:59:50 plus 75 s
// is 00:01:05, an end smaller than its start.
TEST(EndOfRunTest, ElapsedTimeCountsOnOverMidnight) {
  test::TempDir dir;
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  test::UsingFakeClock clock;
  struct Case {
    int hour, minute, second;
    double runSeconds;
    const char* elapsed;
  } cases[] = {
      {12, 0, 0, 3725, "Ellapsed time =   1h   2m   5 s"},
      {23, 59, 50, 75, "Ellapsed time =   0h   1m  15 s"},
      {23, 59, 59, 1, "Ellapsed time =   0h   0m   1 s"},
  };
  for (const Case& c : cases) {
    test::SetFakeTimeOfDay(c.hour, c.minute, c.second);
    // Read after the clock is set and before it advances, so the difference is exactly runSeconds.
    run.StartSeconds = SecondsOfDay();
    test::AdvanceFakeClock(c.runSeconds);
    EndOfRun();
    EXPECT_NE(ScreenText().find(c.elapsed), std::string::npos) << c.elapsed << "\n" << ScreenText();
  }
  // The working directory belongs to the whole process, so later tests need it put back.
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace zet
