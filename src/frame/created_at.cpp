/*
 * Builds the creation line from a time and a date, taking the English day and month names from two
 * fixed tables.
 */
#include "frame/created_at.h"

#include "frame/text.h"

namespace zet {

namespace {

constexpr std::string_view kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",
                                            "May",     "June",     "July",      "August",
                                            "September", "October", "November", "December"};

}  // namespace

// `weekday` must be 0 to 6, counted from Sunday, and `month` 1 to 12, as both select table
// entries: month 12 reads entry 11, December. The time parts are padded to two digits, the day is
// not.
std::string CreatedAtText(const ClockTime& time, const CalendarDate& date) {
  return "List created at " + ZeroPad2(time.hour) + ":" + ZeroPad2(time.minute) + ":" + ZeroPad2(time.second) +
         " on " + std::string(kDayNames[date.weekday]) + ", " + std::string(kMonthNames[date.month - 1]) + " " +
         IntText(date.day) + ", " + IntText(date.year);
}

}  // namespace zet
