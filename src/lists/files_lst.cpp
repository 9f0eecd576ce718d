#include "lists/files_lst.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "frame/text.h"
#include "lists/list_settings.h"
#include "platform/line_ends.h"

namespace zet {

std::string_view Columns(std::string_view line, std::size_t first, std::size_t count) {
  if (line.size() < first) return {};
  return line.substr(first - 1, count);
}

namespace {

/// A date field as a whole number, 0 when it is none. (The usual date of
/// digits is read at once by EntryDate and does not come here.)
bool DateField(std::string_view field, int& value) {
  std::int32_t number = 0;
  bool read = ParseWholeNumber(field, number);
  value = read ? number : 0;
  return read;
}

/// Blanks and then one to eight digits in the eight bytes of `word`, its
/// first byte the lowest: told at once (every entry's size is read).
inline bool BlanksThenDigits(std::uint64_t word) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F, kHigh = 0x8080808080808080;
  std::uint64_t x = word ^ 0x2020202020202020;
  std::uint64_t nonBlank = (((x & kLow7) + kLow7) | x) & kHigh;
  // every byte after a non-blank is one too, and every non-blank a digit
  return nonBlank != 0 && ((nonBlank << 8 & ~nonBlank) | (NotDigitBytes(word) & nonBlank)) == 0;
}

/// The usual size field, blanks and then one to eight digits to its end:
/// its last eight bytes into `word`, the blanks counting as leading zeros.
[[gnu::always_inline]] inline bool UsualSizeField(std::string_view field, std::uint64_t& word) {
  if constexpr (std::endian::native != std::endian::little) return false;
  if (field.size() < 8) return false;
  std::size_t ahead = field.size() - 8;  // bytes before the last eight, all blanks
  for (std::size_t k = 0; k < ahead; ++k)
    if (field[k] != ' ') return false;
  std::memcpy(&word, field.data() + ahead, 8);
  return BlanksThenDigits(word);
}

/// The number of a usual size field's last eight bytes.
inline std::int32_t UsualSize(std::uint64_t word) {
  std::uint64_t v = (word & 0x0F0F0F0F0F0F0F0F) * 2561 >> 8;
  v = (v & 0x00FF00FF00FF00FF) * 6553601 >> 16;
  return static_cast<std::int32_t>((v & 0x0000FFFF0000FFFF) * 42949672960001 >> 32);
}

/// A size field as a whole number, 0 when it is none: the usual one at
/// once, any other through the general rule.
[[gnu::always_inline]] inline std::int32_t SizeField(std::string_view field) {
  std::uint64_t word;
  return UsualSizeField(field, word) ? UsualSize(word) : NumberOrZero(field);
}

#if defined(__SSE2__)
/// The usual size fields of many lines, told and added up 16 bytes at a
/// time: the bytes that end where the field ends, the top eight of them
/// its digit places, each place's digits summed in a 16-bit lane.
template <ListColumns kColumns>
class UsualSizes {
 public:
  static constexpr std::size_t kEnd = kColumns.sizeFirst - 1 + kColumns.sizeWidth;
  static_assert(kEnd >= 16 && kColumns.sizeWidth >= 8 && kColumns.sizeWidth <= 16);

  /// Adds the size of a line of at least kEnd bytes when its field is the
  /// usual one: blanks, then up to eight digits to its end.
  [[gnu::always_inline]] bool Add(const char* line) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + kEnd - 16));
    unsigned blanks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '))));
    __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    unsigned digits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values)));
    unsigned placeBlanks = blanks >> 8;  // before the digits (all blanks add 0, as they read)
    if ((blanks & kAhead) != kAhead || (blanks | digits) >> 8 != 0xFF || (placeBlanks & (placeBlanks + 1)) != 0)
      return false;
    places_ = _mm_add_epi16(places_, _mm_unpackhi_epi8(_mm_and_si128(bytes, _mm_set1_epi8(0x0F)), _mm_setzero_si128()));
    return true;
  }
  /// The sum; at most 7,281 fields may be added (9 a lane each).
  std::int64_t Sum() const {
    alignas(16) std::uint16_t lanes[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), places_);
    std::int64_t sum = 0;
    for (std::uint16_t lane : lanes) sum = sum * 10 + lane;
    return sum;
  }

 private:
  /// The field's bytes before its eight places, which are blanks.
  static constexpr unsigned kAhead = (0xFFu << (16 - kColumns.sizeWidth)) & 0xFFu;
  __m128i places_ = _mm_setzero_si128();
};
#else
/// Without the 16-byte compares every size is read by the general rule.
template <ListColumns kColumns>
class UsualSizes {
 public:
  bool Add(const char*) { return false; }
  std::int64_t Sum() const { return 0; }
};
#endif

[[gnu::always_inline]] inline std::int32_t SizeColumns(std::string_view line, const ListColumns& columns) {
  std::size_t first = columns.sizeFirst - 1;
  if (line.size() <= first) return 0;
  return SizeField(std::string_view(line.data() + first, std::min(columns.sizeWidth, line.size() - first)));
}

}  // namespace

std::int32_t EntrySize(std::string_view line) { return SizeColumns(line, listProgram.Columns); }

ListDate EntryDateByFields(std::string_view line) {
  const ListColumns& columns = listProgram.Columns;
  ListDate date;
  DateField(Columns(line, columns.month, 2), date.month);
  DateField(Columns(line, columns.day, 2), date.day);
  date.yearRead = DateField(Columns(line, columns.year, 2), date.year);
  return date;
}

std::string DateColumns(std::string_view line) {
  return std::string(Columns(line, listProgram.Columns.month, 8));
}

std::string EntryFileName(std::string_view line) { return RemoveChar(Columns(line, 1, 12), ' '); }

std::string NameExtension(std::string_view name) {
  auto dot = name.find('.');
  if (dot == std::string_view::npos) return std::string(name.substr(0, 3));
  return std::string(name.substr(dot + 1, 3));
}

std::string_view DescriptionColumns(std::string_view line) { return Columns(line, 32, 50); }

std::string& ListEntry::AddContinuation() {
  if (count_ == continuation_.size()) continuation_.emplace_back();
  std::string& buffer = continuation_[count_++];
  buffer.clear();
  return buffer;
}

void ListReader::TakeEntry(ListEntry& entry, std::string_view line) {
  entry.line.assign(line);
  entry.ClearContinuation();
  while (TakeLine()) {
    if (!IsContinuationLine(waiting_)) {
      lineWaiting_ = true;
      break;
    }
    entry.AddContinuation().assign(waiting_);
  }
}

namespace {

/// Counts entry lines and adds up their sizes, in the edition's columns as
/// constants: every line of a counted list passes here.
template <ListColumns kColumns>
class EntryTally {
 public:
  static constexpr std::size_t kSizeEnd = kColumns.sizeFirst - 1 + kColumns.sizeWidth;
  // The digit lanes hold the usual sizes of the lines read at once.
  static_assert(kMaxLinesAtOnce <= 7281 && kTextReadSize / (kSizeEnd + 1) <= 7281);

  [[gnu::always_inline]] void operator()(std::string_view line) {
    if (IsContinuationLine(line)) return;
    ++found_;
    if (line.size() < kSizeEnd || !usual_.Add(line.data())) [[unlikely]]
      other_ += OtherSize(line);
  }
  /// A size field of another kind, by the general rule: out of the loop,
  /// whose digit lanes stay in their registers.
  [[gnu::noinline, gnu::cold]] static std::int32_t OtherSize(std::string_view line) {
    return SizeColumns(line, kColumns);
  }
  /// Adds the entries and their sizes to the counts.
  void AddTo(std::int64_t& entries, std::int64_t& sizes) const {
    entries += found_;
    sizes += usual_.Sum() + other_;
  }

 private:
  std::int64_t found_ = 0, other_ = 0;
  UsualSizes<kColumns> usual_;
};

/// The entries among the lines read at once after the first entry line,
/// or among the lines of a block.
template <ListColumns kColumns>
void TallyLines(std::span<const std::string_view> lines, std::int64_t& entries, std::int64_t& sizes) {
  EntryTally<kColumns> tally;
  for (std::string_view line : lines) tally(line);
  tally.AddTo(entries, sizes);
}

template <ListColumns kColumns>
void TallyBlock(std::string_view block, std::int64_t& entries, std::int64_t& sizes) {
  EntryTally<kColumns> tally;
  EachLine(block, tally);
  tally.AddTo(entries, sizes);
}

}  // namespace

bool ListReader::TallyNext(std::int64_t& entries, std::int64_t& bytes) {
  // the columns are one of the two editions'
  bool full = listProgram.Columns == kFullListColumns;
  // What is read line by line comes first: a line read ahead, the rest of
  // the lines read at once, a first line that is an entry whatever it
  // begins with.
  if (lineWaiting_ || at_ < lines_.size() || (!entrySeen_ && leading_ == LeadingLines::AsEntries)) {
    std::string_view line;
    if (!NextEntryLine(line)) return false;
    entries += 1;
    bytes += SizeColumns(line, listProgram.Columns);
    auto rest = lines_.subspan(at_);
    at_ = lines_.size();
    full ? TallyLines<kFullListColumns>(rest, entries, bytes) : TallyLines<kCompactListColumns>(rest, entries, bytes);
    return true;
  }
  // The rest of the list in blocks of whole lines, none of them kept.
  std::string_view block;
  if (!list_.NextLineBlock(block)) return false;
  full ? TallyBlock<kFullListColumns>(block, entries, bytes) : TallyBlock<kCompactListColumns>(block, entries, bytes);
  return true;
}

void WriteEntry(TextOut& list, const ListEntry& entry) {
  list.WriteLine(entry.line);
  for (const std::string& line : entry.Continuation()) list.WriteLine(line);
}

}  // namespace zet
