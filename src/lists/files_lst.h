#pragma once
// FILES.LST lines: name in columns 1-12, size in 13-21, date MM-DD-YY in
// 23-30, description from 32; a line beginning with a blank continues the
// description of the entry above it.
#include <cstdint>
#include <string>
#include <string_view>

namespace zet {

/// The date fields as read (a field that is not a number reads as 0).
struct ListDate {
  int month = 0, day = 0, year = 0;  ///< year: the two digits as written
  bool yearRead = false;             ///< the year columns held a number
};

bool IsContinuationLine(std::string_view line);
/// Columns 13-21 as a whole number after leading blanks; 0 for anything else.
std::int32_t EntrySize(std::string_view line);
ListDate EntryDate(std::string_view line);
/// Two-digit years: 80-99 are 19YY, 00-79 are 20YY, so that uploads after
/// 1999 compare and sort as the later dates they are. A line without a
/// readable year (a continuation line) is dated 1900.
int FullYear(const ListDate& date);
/// The day number the new-file test compares: day + month * 31 + year * 365.
std::int32_t DayNumber(int day, int month, int fullYear);
/// Columns 1-12 with every blank removed.
std::string EntryFileName(std::string_view line);
/// Up to three characters after the first "." of the name; the first three
/// characters of a name without ".".
std::string NameExtension(std::string_view name);
/// Columns 32-81: the description text of an entry or continuation line.
std::string DescriptionColumns(std::string_view line);

}  // namespace zet
