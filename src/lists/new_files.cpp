#include "lists/new_files.h"

#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/files_lst.h"

namespace zet {

NewFileWindow NewFileWindowOf(const CalendarDate& today, std::string_view dateSetting) {
  NewFileWindow window;
  window.today = DayNumber(today.day, today.month, today.year);
  // With today as day 1000 and a setting of 7, oldest is 993. IsNewEntry tests only this lower
  // bound, so entries dated after today pass too.
  window.oldest = window.today - NumberOrZero(dateSetting);
  return window;
}

NewFileWindow TodaysWindow(std::string_view dateSetting) {
  CalendarDate today = Today();
  NewFileWindow window = NewFileWindowOf(today, dateSetting);
  if (DebugOn())
    LogLine("   - Today dte : " + IntText(today.day) + "/" + IntText(today.month) + "/" +
            IntText(today.year) + " = " + IntText(window.today));
  return window;
}

}  // namespace zet
