/*
 * Makes up areas and their list entries from numbers instead of stored data. AddGeneratedAreas
 * records just the paths and an entry count per area; GeneratedEntry then computes any single
 * entry on demand from a hash of area number and index. No state is kept between calls, so entries
 * can be asked for in any order, and a large board costs little memory until it is written.
 */
#include "boardfixture/generated_area.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "boardfixture/host_tree.h"

namespace zet::fixture {
namespace {

constexpr std::array<std::string_view, 8> kExtensions{"ZIP", "ARJ", "LZH", "RAR", "EXE", "TXT", "GIF", "MOD"};
constexpr std::array<std::string_view, 16> kWords{
    "shareware", "utility", "for", "DOS", "with", "source", "fast", "new", "version",
    "game", "viewer", "editor", "registered", "docs", "included", "update"};
constexpr std::size_t kDescriptionWidth = 45;
// 366 + 365 + 365 + 365, as 1996 is a leap year.
constexpr int kDaysFrom1996To1999 = 1461;
constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The SplitMix64 mixing step: neighbouring inputs give unrelated outputs, so consecutive entries
// do not look alike.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

/// The calendar day `days` after 01-01-1996.
Date DayOf1990s(int days) {
  Date date{1996, 1, 1};
  for (;; ++date.year) {
    // Division by four is a sufficient leap year test for the years 1996 to 1999 that the caller's
    // range allows.
    int yearDays = date.year % 4 == 0 ? 366 : 365;
    if (days < yearDays) break;
    days -= yearDays;
  }
  for (int month = 0;; ++month) {
    int monthDays = kMonthDays[month] + (month == 1 && date.year % 4 == 0 ? 1 : 0);
    if (days < monthDays) return {date.year, month + 1, days + 1};
    days -= monthDays;
  }
}

std::string Words(std::uint64_t seed) {
  std::string text;
  for (int k = 0;; ++k) {
    // Four bits of the seed pick one of the 16 words; after 16 words the same bits come round
    // again.
    std::string_view word = kWords[(seed >> (4 * (k % 16))) & 15];
    // The 1 stands for the joining blank, so the text stays within the width; it also guarantees
    // that the loop ends.
    if (text.size() + 1 + word.size() > kDescriptionWidth) return text;
    if (!text.empty()) text += ' ';
    text += word;
  }
}

}  // namespace

void AddGeneratedAreas(Board& board, const GeneratorRequest& request, int line) {
  for (int k = 0; k < request.areas; ++k) {
    // Counts the areas already on the board, so numbers continue after those described by hand.
    // Area 7 becomes "Generated area 0007" in A0007 under the root.
    int number = static_cast<int>(board.areas.size()) + 1;
    char numbered[64];
    std::snprintf(numbered, sizeof numbered, "A%04d", number);
    Area area;
    area.line = line;
    area.name = "Generated area " + std::string(numbered + 1);
    area.path = JoinDos(request.root, numbered) + "\\";
    area.listPath = area.path + "FILES.LST";
    area.level = 10;
    area.generatedEntries = request.entries;
    area.makeFiles = request.files;
    board.areas.push_back(std::move(area));
  }
}

ListedFile GeneratedEntry(int areaNumber, std::int64_t index) {
  // The area number fills the upper 32 bits and the index the lower ones, so no two entries share
  // a hash input.
  std::uint64_t hash = Mix((static_cast<std::uint64_t>(areaNumber) << 32) ^ static_cast<std::uint64_t>(index));
  // 3000017 is divisible by neither 2 nor 5, so it shares no factor with 10000000 and no two
  // indexes below that collide: index 1 gives F3000017, index 2 F6000034.
  char name[16];
  // a permutation of 0..9999999, so names are unique in an area but unsorted
  std::snprintf(name, sizeof name, "F%07lld.%s", static_cast<long long>((index * 3000017) % 10000000),
                kExtensions[hash % kExtensions.size()].data());
  ListedFile file;
  file.name = name;
  file.size = 1000 + static_cast<std::int64_t>((hash >> 8) % 4000000);
  // Index 150 asks for three days before today, and index 500 wraps round to today, so these dates
  // move with the day of the run.
  file.date = index % 50 == 0 ? DayFromToday(-static_cast<int>(index / 50 % 10))
                              : DayOf1990s(static_cast<int>((hash >> 32) % kDaysFrom1996To1999));
  file.description = Words(hash);
  // Hashing again gives the continuation line other words than the description.
  if (index % 10 == 3) file.continuation.push_back(Words(Mix(hash)));
  return file;
}

}  // namespace zet::fixture
