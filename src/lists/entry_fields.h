#pragma once
// The fields of a FILES.LST line, read by column: the name in columns 1-12,
// the size and the date MM-DD-YY in the edition's columns, the description
// from 32. Every entry's date is read, so the usual one (MM-DD-YY of digits)
// is told eight columns at once, beside the plain rule it must equal, which
// a plain build reads with instead.
#include <cstdint>
#include <string>
#include <string_view>

#include "lists/list_columns.h"

namespace zet {

/// The date fields as read (a field that is not a number reads as 0).
struct ListDate {
  int month = 0, day = 0, year = 0;  ///< year: the two digits as written
  bool yearRead = false;             ///< the year columns held a number
};

/// `count` columns of the line from column `first` (counted from 1, as in
/// the list format); fewer where the line ends.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t count);
inline bool IsContinuationLine(std::string_view line) { return !line.empty() && line[0] == ' '; }
inline bool IsListDigit(char c) { return c >= '0' && c <= '9'; }

/// The size columns as a whole number after leading blanks; 0 for anything else.
std::int32_t EntrySize(std::string_view line, const ListColumns& columns);
/// The date as each field's number rule reads it.
ListDate EntryDate(std::string_view line, const ListColumns& columns);

/// The date fields' rule: each field a whole number, else 0.
ListDate DateFieldsPlain(std::string_view line, const ListColumns& columns);
/// The same, the usual date (MM-DD-YY of digits) told at once.
ListDate DateFieldsAtOnce(std::string_view line, const ListColumns& columns);

/// The eight date columns as written, MM-DD-YY.
std::string_view DateColumns(std::string_view line, const ListColumns& columns);
/// Two-digit years: 80-99 are 19YY, 00-79 are 20YY, so that uploads after
/// 1999 compare and sort as the later dates they are. A line without a
/// readable year (a continuation line) is dated 1900.
inline int FullYear(const ListDate& date) {
  if (!date.yearRead) return 1900;
  return date.year >= 80 ? 1900 + date.year : 2000 + date.year;
}
/// The day number the new-file test compares: day + month * 31 + year * 365.
inline std::int32_t DayNumber(int day, int month, int fullYear) { return day + month * 31 + fullYear * 365; }

/// Columns 1-12 as they stand.
std::string_view NameColumns(std::string_view line);
/// Columns 1-12 with every blank removed.
std::string EntryFileName(std::string_view line);
/// Up to three characters after the first "." of the name; the first three
/// characters of a name without ".". A part of `name`.
std::string_view NameExtension(std::string_view name);
/// The size columns of the entry line FILELST writes.
std::string_view WrittenSizeColumns(std::string_view line);
/// Columns 32-81: the description text of an entry or continuation line.
std::string_view DescriptionColumns(std::string_view line);

}  // namespace zet
