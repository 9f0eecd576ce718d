#pragma once
// Sorting a FILES.LST by name or newest first. The table holds a key and
// the position of each entry; the lines, kept as the backup copy was made,
// are written in the new order into the rewritten list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
/// Sorts the table in place with the list's own quicksort; true when two
/// records at different places were exchanged (the list changed).
bool QuickSortRecords(std::vector<SortRecord>& records, std::int16_t sortType);
/// What sorting these lines would give, nothing written: a dry run's sort.
SortOutcome SortOutcomeOf(const std::vector<std::string>& lines, std::int16_t sortType);
/// Sorts the list by `sortType` (1: by name; else newest first).
SortOutcome SortFileList(std::string_view listPath, std::int16_t sortType);

}  // namespace zet
