#include "lists/files_lst.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "frame/text.h"
#include "lists/list_settings.h"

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

/// The sum of many usual size fields, added up digit by digit: the digits
/// of the last eight bytes of each, in 16-bit lanes by their place.
class SizeDigits {
 public:
  void Add(std::uint64_t word) {
    word &= 0x0F0F0F0F0F0F0F0F;
    even_ += word & 0x00FF00FF00FF00FF;
    odd_ += word >> 8 & 0x00FF00FF00FF00FF;
  }
  /// The sum; at most 7,281 fields may be added (9 a lane each).
  std::int64_t Sum() const {
    // The first byte holds the highest place: 10^7, 10^5, ... and 10^6, 10^4, ...
    constexpr std::int64_t kEven[] = {10000000, 100000, 1000, 10}, kOdd[] = {1000000, 10000, 100, 1};
    std::int64_t sum = 0;
    for (int lane = 0; lane < 4; ++lane)
      sum += static_cast<std::int64_t>(even_ >> (16 * lane) & 0xFFFF) * kEven[lane] +
             static_cast<std::int64_t>(odd_ >> (16 * lane) & 0xFFFF) * kOdd[lane];
    return sum;
  }

 private:
  std::uint64_t even_ = 0, odd_ = 0;
};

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

/// The entry lines among `lines` and their sizes, in the edition's columns
/// as constants: every entry of a counted list passes here.
template <ListColumns kColumns>
std::int64_t TallyLines(std::span<const std::string_view> lines, std::int64_t& sizes) {
  constexpr std::size_t kSizeEnd = kColumns.sizeFirst - 1 + kColumns.sizeWidth;
  static_assert(kColumns.sizeWidth >= 8, "a size field ends in eight bytes");
  static_assert(kMaxLinesAtOnce <= 7281, "the lines read at once fit the digit lanes");
  std::int64_t found = 0, other = 0;
  SizeDigits usual;
  for (std::string_view line : lines) {
    if (IsContinuationLine(line)) continue;
    ++found;
    std::uint64_t word;
    if (line.size() >= kSizeEnd &&
        UsualSizeField(std::string_view(line.data() + kColumns.sizeFirst - 1, kColumns.sizeWidth), word))
      usual.Add(word);
    else
      other += SizeColumns(line, kColumns);
  }
  sizes += usual.Sum() + other;
  return found;
}

}  // namespace

bool ListReader::TallyNext(std::int64_t& entries, std::int64_t& bytes) {
  std::string_view line;
  if (!NextEntryLine(line)) return false;
  // The first entry line as NextEntryLine finds it; the rest of what was
  // read at once without a call per line.
  const ListColumns& columns = listProgram.Columns;
  entries += 1;
  bytes += SizeColumns(line, columns);
  auto rest = lines_.subspan(at_);
  // the columns are one of the two editions'
  entries += columns == kFullListColumns ? TallyLines<kFullListColumns>(rest, bytes)
                                         : TallyLines<kCompactListColumns>(rest, bytes);
  at_ = lines_.size();
  return true;
}

void WriteEntry(TextOut& list, const ListEntry& entry) {
  list.WriteLine(entry.line);
  for (const std::string& line : entry.Continuation()) list.WriteLine(line);
}

}  // namespace zet
