#pragma once
// Dates of the description: the MM-DD-YY of FILES.LST or a day relative to
// today, and the host modification time a file of that date gets.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zet::fixture {

struct Date {
  int year = 1980, month = 1, day = 1;
};

/// "MM-DD-YY" (80..99 are 19YY, 00..79 are 20YY), "today", "today-N" or
/// "today+N"; none for anything else or a day the calendar lacks.
std::optional<Date> ParseDate(std::string_view text);

/// Today in local time, shifted by `days`.
Date DayFromToday(int days);

/// MM-DD-YY, as a FILES.LST holds it.
std::string ListDateText(const Date& date);

/// Local noon of the day, so the DOS date of the file is that day in any zone.
std::filesystem::file_time_type ModificationTime(const Date& date);

}  // namespace zet::fixture
