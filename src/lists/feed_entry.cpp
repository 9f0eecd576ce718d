#include "lists/feed_entry.h"

#include <algorithm>
#include <chrono>
#include <tuple>

namespace zet {

namespace {

auto DayKey(const CalendarDate& day) { return std::tuple(day.year, day.month, day.day); }

bool Newer(const FeedEntry& a, const FeedEntry& b) {
  if (DayKey(a.day) != DayKey(b.day)) return DayKey(a.day) > DayKey(b.day);
  return a.order < b.order;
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

void FeedGathering::KeepNewest() {
  if (entries_.size() <= kFeedEntries) return;
  auto cut = entries_.begin() + static_cast<std::ptrdiff_t>(kFeedEntries);
  std::nth_element(entries_.begin(), cut - 1, entries_.end(), Newer);
  oldestKept_ = cut[-1].day;
  entries_.erase(cut, entries_.end());
}

// Entries come in the list's order, so a later one of the oldest day kept
// comes after all of that day kept.
bool FeedGathering::Wants(const CalendarDate& day) const {
  return !oldestKept_ || DayKey(day) > DayKey(*oldestKept_);
}

// Cut back to the newest only when twice as many have come: each entry is
// moved a few times at most.
void FeedGathering::Take(FeedEntry entry) {
  entry.order = taken_++;
  entries_.push_back(std::move(entry));
  if (entries_.size() >= 2 * kFeedEntries) KeepNewest();
}

std::vector<FeedEntry> FeedGathering::Newest() {
  KeepNewest();
  std::sort(entries_.begin(), entries_.end(), Newer);
  return entries_;
}

}  // namespace zet
