#pragma once
// The new files a LASTUP list's feed tells of: the newest of them, newest
// first, those of one day in the order the list shows them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace zet {

/// A feed holds at most this many entries.
inline constexpr std::size_t kFeedEntries = 500;

/// One new file, its texts in code page 437 as the list holds them.
struct FeedEntry {
  std::string name;      ///< columns 1-12 without blanks
  std::string areaName;  ///< without its padding
  int areaNumber = 0;
  CalendarDate day;      ///< the list date as a day of the calendar
  std::vector<std::string> lines;  ///< the description lines the list shows, trimmed
  std::string link;      ///< FEEDLINK's URL of the file; empty when none
  std::int32_t size = 0;
  std::int64_t order = 0;  ///< its place in the list
};

/// A list date as a day of the calendar: a month beyond 1-12 or a day
/// beyond the month's is taken as the nearest one, so that every entry has
/// a time a reader can show (12-32-97 is 1997-12-31, 00-00-98 1998-01-01).
CalendarDate CalendarDayOf(int day, int month, int fullYear);

/// The newest kFeedEntries of the entries taken, kept as they come so that
/// a list of a million new files costs no more than a few pages of them.
class FeedGathering {
 public:
  /// False for a day no entry of which can be among those kept: once the
  /// newest are known, an older day's (or a later one of the oldest day's).
  bool Wants(const CalendarDate& day) const;
  void Take(FeedEntry entry);
  /// The entries kept, newest first; of one day, in the order taken.
  std::vector<FeedEntry> Newest();
  void Clear() { *this = FeedGathering{}; }

 private:
  void KeepNewest();

  std::vector<FeedEntry> entries_;
  std::int64_t taken_ = 0;
  /// The oldest day kept at the last cut; none before the first.
  std::optional<CalendarDate> oldestKept_;
};

}  // namespace zet
