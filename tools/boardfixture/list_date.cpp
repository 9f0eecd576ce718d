/*
 * Turns the textual dates of a description into calendar days, and days into list text or file
 * times. Calendar arithmetic goes through LocalNoon, whose mktime call folds a day outside its
 * month into the right month and year. The list parser relies on that to detect impossible dates,
 * and DayFromToday to step across month ends.
 */
#include "boardfixture/list_date.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace zet::fixture {
namespace {

// Noon keeps an hour's summer-time shift from moving the result to another day; tm_isdst of -1
// leaves it to mktime to find out whether summer time applies.
std::tm LocalNoon(int year, int month, int day) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  std::mktime(&tm);  // normalises an out-of-range day
  return tm;
}

Date FromTm(const std::tm& tm) { return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}; }

std::optional<int> TwoDigits(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  int value = 0;
  // from_chars skips no blanks, so " 5" fails here, and "5x" fails because parsing stops before
  // the second character.
  auto [end, ec] = std::from_chars(text.data(), text.data() + 2, value);
  if (ec != std::errc() || end != text.data() + 2) return std::nullopt;
  return value;
}

std::optional<Date> ParseListDate(std::string_view text) {
  if (text.size() != 8 || text[2] != '-' || text[5] != '-') return std::nullopt;
  auto month = TwoDigits(text.substr(0, 2));
  auto day = TwoDigits(text.substr(3, 2));
  auto yy = TwoDigits(text.substr(6, 2));
  if (!month || !day || !yy) return std::nullopt;
  Date date{*yy < 80 ? 2000 + *yy : 1900 + *yy, *month, *day};
  // A day that does not survive normalising is refused: 02-30-23 comes back as March 2.
  Date normal = FromTm(LocalNoon(date.year, date.month, date.day));
  if (normal.month != date.month || normal.day != date.day) return std::nullopt;
  return date;
}

std::optional<Date> ParseRelativeDate(std::string_view text) {
  constexpr std::string_view kToday = "today";
  if (!text.starts_with(kToday)) return std::nullopt;
  text.remove_prefix(kToday.size());
  if (text.empty()) return DayFromToday(0);
  if (text.size() < 2 || (text[0] != '-' && text[0] != '+')) return std::nullopt;
  int days = 0;
  // Parsing starts behind the sign because from_chars takes no leading plus.
  auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), days);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return DayFromToday(text[0] == '-' ? -days : days);
}

}  // namespace

std::optional<Date> ParseDate(std::string_view text) {
  // The forms cannot be confused: "today-12" also has eight characters, but its third is no dash.
  if (auto date = ParseListDate(text)) return date;
  return ParseRelativeDate(text);
}

Date DayFromToday(int days) {
  std::time_t now = std::time(nullptr);
  Date today = FromTm(*std::localtime(&now));
  // The sum may leave the month: January 30 plus 3 is January 33, which becomes February 2.
  return FromTm(LocalNoon(today.year, today.month, today.day + days));
}

std::string ListDateText(const Date& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%02d", date.month, date.day, date.year % 100);
  return text;
}

std::filesystem::file_time_type ModificationTime(const Date& date) {
  std::tm tm = LocalNoon(date.year, date.month, date.day);
  auto sys = std::chrono::system_clock::from_time_t(std::mktime(&tm));
  return std::filesystem::file_time_type::clock::from_sys(sys);
}

}  // namespace zet::fixture
