/*
 * Closes a run that met no failure: it works out the elapsed time from run.StartSeconds, logs any
 * skipped areas, closes the log and shows the closing screen.
 */
#include "app/end_of_run.h"

#include "frame/console.h"
#include "frame/display.h"
#include "frame/file_helpers.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/clock.h"
#include "platform/dos_file.h"

namespace zet {

namespace {
inline constexpr std::int32_t kSecondsPerDay = 86400;
}

std::int32_t SecondsOfDay() {
  ClockTime now = TimeOfDay();
  return now.hour * 3600 + now.minute * 60 + now.second;
}

// Takes whole hours off first, then whole minutes: 3725 gives 1 hour, 2 minutes and 5 seconds.
std::string ElapsedText(std::int32_t elapsed) {
  std::int32_t hours = elapsed / 3600;
  std::int32_t minutes = (elapsed - hours * 3600) / 60;
  std::int32_t seconds = elapsed - hours * 3600 - minutes * 60;
  return "Ellapsed time = " + BlankPad3(hours) + "h " + BlankPad3(minutes) + "m " +
         BlankPad3(seconds) + " s";
}

void EndOfRun() {
  // A start at 86390 and an end at 10 give -86380, which the added day turns into 20 seconds.
  std::int32_t elapsed = SecondsOfDay() - run.StartSeconds;
  // A run that passed midnight: the clock started again at 0.
  if (elapsed < 0) elapsed += kSecondsPerDay;
  std::string skipped;
  if (!run.SkippedAreas.empty())
    skipped = IntText(static_cast<long long>(run.SkippedAreas.size())) +
              (run.SkippedAreas.size() == 1 ? " file area" : " file areas") +
              " left out : their records could not be read";
  // Has to come before CloseRunLog, or the note would miss the log.
  if (!skipped.empty()) LogLine("  ! " + skipped);
  CloseRunLog();
  if (FileExists(kLeftoverMergeFile)) EraseFile(kLeftoverMergeFile);
  SelectFullScreen();
  ClosingScreen(run.Product.name, run.Product.version, ElapsedText(elapsed));
  // A list without some areas is no silent success.
  if (!skipped.empty()) ConsoleWriteLn(skipped + " (see ZETERROR.LOG)");
  ConsoleWriteLn("Exiting with error-level 0");
}

}  // namespace zet
