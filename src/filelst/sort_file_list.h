#pragma once
// Sorting a FILES.LST by name or newest first. The table holds a key and
// the position of each entry; the lines, held as the pass read them, are
// written in the new order into the rewritten list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_file.h"
#include "platform/dos_name.h"

namespace zet {

inline constexpr std::size_t kMaxSortEntries = 1500;

/// What a sort did.
enum class SortOutcome : std::uint8_t { AlreadySorted = 0, Sorted = 1, TooManyEntries = 2 };

/// An entry's keys, as numbers that compare as the texts do.
struct SortRecord {
  TextOrder name;  ///< of columns 1-12 without blanks and NULs
  TextOrder date;  ///< of DateKey
  std::int64_t position = 0;  ///< the index of the entry line among the list's lines
};

/// The date key of an entry line: YY MM DD from its MM-DD-YY date, with the
/// century in front of a two-digit year (80-99 are 19YY, 00-79 20YY), so a
/// 2026 upload sorts as newer than one of 1999.
std::string DateKey(std::string_view line);

/// The table of a list's entries in the area's order (1: by name; else
/// newest first), sorted with the list's own quicksort.
struct SortedTable {
  std::vector<SortRecord> records;
  /// Sorted when two records at different places were exchanged (the list
  /// changed), else AlreadySorted.
  SortOutcome outcome = SortOutcome::AlreadySorted;
  int spinner = 1;  ///< the progress bar's step, as the table left it
};
/// The table of `lines`, which hold at most kMaxSortEntries entries.
SortedTable SortTable(const std::vector<std::string>& lines, std::int16_t sortType);
/// The entries in the table's order, each with its description lines that
/// hold more than blanks; a name repeated right after itself is written
/// once.
void WriteSorted(SortedTable& table, const std::vector<std::string>& lines, TextOut& list);
/// The outcome of a list with more entries than the table holds: the table
/// filled up to its last record before the line after it was found.
SortOutcome TooManyToSort();

}  // namespace zet
