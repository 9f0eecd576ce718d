#pragma once
// Which FILES.LST entries LASTUP counts as new: those dated within the
// section's DATE days before today, today included.
#include <cstdint>
#include <string_view>

#include "lists/files_lst.h"
#include "platform/clock.h"

namespace zet {

struct NewFileWindow {
  std::int64_t today = 0;   ///< today's day number
  std::int64_t oldest = 0;  ///< the first day number that is new
};

/// `dateSetting` is the DATE value: a whole number of days, 0 when empty or
/// not a number.
NewFileWindow NewFileWindowOf(const CalendarDate& today, std::string_view dateSetting);
inline bool IsNewEntry(std::string_view line, const ListColumns& columns, const NewFileWindow& window) {
  ListDate date = EntryDate(line, columns);
  return DayNumber(date.day, date.month, FullYear(date)) >= window.oldest;
}
/// The window of today for `dateSetting`, the DATE value in force; with the
/// DEBUG trace "   - Today dte : " and today's day number go to the run log.
NewFileWindow TodaysWindow(std::string_view dateSetting);

}  // namespace zet
