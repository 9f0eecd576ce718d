#include "lists/feed_entry.h"

#include <algorithm>
#include <chrono>
#include <tuple>

namespace zet {

namespace {

bool Newer(const FeedEntry& a, const FeedEntry& b) {
  auto key = [](const FeedEntry& e) { return std::tuple(-e.day.year, -e.day.month, -e.day.day, e.order); };
  return key(a) < key(b);
}

void KeepNewest(std::vector<FeedEntry>& entries) {
  if (entries.size() <= kFeedEntries) return;
  auto cut = entries.begin() + static_cast<std::ptrdiff_t>(kFeedEntries);
  std::nth_element(entries.begin(), cut, entries.end(), Newer);
  entries.erase(cut, entries.end());
}

}  // namespace

CalendarDate CalendarDayOf(int day, int month, int fullYear) {
  using namespace std::chrono;
  month = std::clamp(month, 1, 12);
  auto last = year_month_day_last(year(fullYear), month_day_last(std::chrono::month(static_cast<unsigned>(month))));
  day = std::clamp(day, 1, static_cast<int>(static_cast<unsigned>(last.day())));
  sys_days date = year_month_day(year(fullYear), std::chrono::month(static_cast<unsigned>(month)),
                                 std::chrono::day(static_cast<unsigned>(day)));
  return CalendarDate{fullYear, month, day, static_cast<int>(weekday(date).c_encoding())};
}

// Cut back to the newest only when twice as many have come: each entry is
// moved a few times at most.
void FeedGathering::Take(FeedEntry entry) {
  entry.order = taken_++;
  entries_.push_back(std::move(entry));
  if (entries_.size() >= 2 * kFeedEntries) KeepNewest(entries_);
}

std::vector<FeedEntry> FeedGathering::Newest() {
  KeepNewest(entries_);
  std::sort(entries_.begin(), entries_.end(), Newer);
  return entries_;
}

}  // namespace zet
