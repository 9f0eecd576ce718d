#include "lists/entry_tally.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "lists/entry_fields.h"
#include "platform/scan_forms.h"

namespace zet {

void TallyEntriesPlain(std::span<const std::string_view> lines, const ListColumns& columns, std::int64_t& entries,
                       std::int64_t& bytes) {
  for (std::string_view line : lines) {
    if (IsContinuationLine(line)) continue;
    ++entries;
    bytes += EntrySize(line, columns);
  }
}

#if defined(__SSE2__)
namespace {

/// The usual size fields of many lines, told and added up 16 bytes at a
/// time: the 16 bytes that end where the field ends, the last eight of them
/// its digit places, each place's digits summed in a 16-bit lane.
class SizeLanes {
 public:
  // Of the 16 bytes the last sizeWidth are the field's: those of the first
  // eight (bits 0-7 of a compare's mask) are ahead of its places.
  explicit SizeLanes(const ListColumns& columns)
      : end_(columns.sizeFirst - 1 + columns.sizeWidth), ahead_((0xFFu << (16 - columns.sizeWidth)) & 0xFFu) {}
  /// The columns have room for the 16 bytes, and a field of eight places
  /// with at most eight blanks ahead of them.
  static bool Fit(const ListColumns& columns) {
    return columns.sizeFirst - 1 + columns.sizeWidth >= 16 && columns.sizeWidth >= 8 && columns.sizeWidth <= 16;
  }
  /// The line is long enough for the field's 16 bytes.
  bool Holds(std::string_view line) const { return line.size() >= end_; }

  /// Adds the size of a line that holds the field when the field is the
  /// usual one: blanks, then up to eight digits to its end.
  [[gnu::always_inline]] bool Add(const char* line) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + end_ - 16));
    // movemask: the top bit of each of the 16 compares, byte k as bit k
    unsigned blanks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '))));
    // a digit less "0" is 0 to 9: it equals its minimum with 9
    __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    unsigned digits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values)));
    unsigned placeBlanks = blanks >> 8;  // the places are the last eight bytes (all blanks add 0, as they read)
    // blanks ahead of the places, the places blanks or digits, the blanks
    // among them a run from the first (a run of low bits plus one has none
    // in common with it)
    if ((blanks & ahead_) != ahead_ || (blanks | digits) >> 8 != 0xFF || (placeBlanks & (placeBlanks + 1)) != 0)
      return false;
    // the places' low four bits (0x0F: a digit's value, 0 for a blank),
    // widened into 16-bit lanes and added to theirs
    __m128i places = _mm_and_si128(bytes, _mm_set1_epi8(0x0F));
    places_ = _mm_add_epi16(places_, _mm_unpackhi_epi8(places, _mm_setzero_si128()));
    return true;
  }
  /// The sum: each lane one place, the first the highest.
  std::int64_t Sum() const {
    alignas(16) std::uint16_t lanes[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), places_);
    std::int64_t sum = 0;
    for (std::uint16_t lane : lanes) sum = sum * 10 + lane;
    return sum;
  }

 private:
  std::size_t end_;   ///< the offset just past the field: its last column
  unsigned ahead_;    ///< the field's bytes before its eight places, which are blanks
  __m128i places_ = _mm_setzero_si128();
};
/// Lines whose sizes a 16-bit lane sums without overflow, 9 a line at most.
constexpr std::size_t kLinesPerSum = 0xFFFF / 9;

/// A size field of another kind, by the general rule: out of the loop,
/// whose lanes stay in their registers.
[[gnu::noinline, gnu::cold]] std::int32_t OtherSize(std::string_view line, const ListColumns& columns) {
  return EntrySize(line, columns);
}

}  // namespace

void TallyEntriesInLanes(std::span<const std::string_view> lines, const ListColumns& columns, std::int64_t& entries,
                         std::int64_t& bytes) {
  if (!SizeLanes::Fit(columns)) return TallyEntriesPlain(lines, columns, entries, bytes);
  for (std::size_t at = 0; at < lines.size(); at += kLinesPerSum) {
    SizeLanes lanes(columns);
    std::int64_t found = 0, other = 0;
    for (std::string_view line : lines.subspan(at, std::min(kLinesPerSum, lines.size() - at))) {
      if (IsContinuationLine(line)) continue;
      ++found;
      if (!lanes.Holds(line) || !lanes.Add(line.data())) [[unlikely]]
        other += OtherSize(line, columns);
    }
    entries += found;
    bytes += lanes.Sum() + other;
  }
}
#else
void TallyEntriesInLanes(std::span<const std::string_view> lines, const ListColumns& columns, std::int64_t& entries,
                         std::int64_t& bytes) {
  TallyEntriesPlain(lines, columns, entries, bytes);
}
#endif

void TallyEntries(std::span<const std::string_view> lines, const ListColumns& columns, std::int64_t& entries,
                  std::int64_t& bytes) {
  if constexpr (kFastScans) return TallyEntriesInLanes(lines, columns, entries, bytes);
  TallyEntriesPlain(lines, columns, entries, bytes);
}

}  // namespace zet
