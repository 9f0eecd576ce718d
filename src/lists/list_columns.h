#pragma once
// The columns of FILES.LST: those that tell the editions apart, and those of
// the entry line FILELST writes.
#include <cstddef>

namespace zet {

/// Where an edition reads the size and the date of an entry line; columns
/// count from 1, each date field is kDateFieldWidth columns wide.
struct ListColumns {
  std::size_t sizeFirst = 0, sizeWidth = 0;
  std::size_t month = 0, day = 0, year = 0;
  bool operator==(const ListColumns&) const = default;
};
/// Size in 13-21, date in 23-30.
inline constexpr ListColumns kFullListColumns{13, 9, 23, 26, 29};
/// The older layout: size in 14-22, date in 25-32.
inline constexpr ListColumns kCompactListColumns{14, 9, 25, 28, 31};

/// The name, columns 1-12 in both editions.
inline constexpr std::size_t kNameWidth = 12;
/// A date field, MM, DD or YY; the whole date, MM-DD-YY.
inline constexpr std::size_t kDateFieldWidth = 2, kDateWidth = 8;

/// The entry line FILELST writes, the full edition's only, and reads back:
/// the name padded to its columns and a blank, the size right-aligned in
/// its own columns, a blank, the date in the full edition's columns, a
/// blank, a description text; each further text on a continuation line,
/// at the same column.
struct WrittenEntryColumns {
  std::size_t sizeFirst = 0, sizeWidth = 0;
  std::size_t descriptionFirst = 0;
  std::size_t descriptionWidth = 0;  ///< columns of it read back, by HTMLLIST too
  std::size_t textWidth = 0;         ///< a description text as written
};
/// Size in 14-21, description from 32, 50 of its columns read, texts of 45:
/// lines of 76.
inline constexpr WrittenEntryColumns kWrittenEntry{14, 8, 32, 50, 45};
static_assert(kWrittenEntry.sizeFirst == kNameWidth + 2 &&
              kFullListColumns.month == kWrittenEntry.sizeFirst + kWrittenEntry.sizeWidth + 1 &&
              kWrittenEntry.descriptionFirst == kFullListColumns.month + kDateWidth + 1);

}  // namespace zet
