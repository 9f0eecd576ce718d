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

/// A size field as a whole number, 0 when it is none: the usual one, blanks
/// and then one to eight digits to its end, converted eight bytes at a time
/// (every entry's size is read); any other through the general rule.
[[gnu::always_inline]] inline std::int32_t SizeField(std::string_view field) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F, kHigh = 0x8080808080808080;
    std::size_t ahead = field.size() - 8;  // bytes before the last eight, all blanks
    bool blanksAhead = field.size() >= 8;
    for (std::size_t k = 0; blanksAhead && k < ahead; ++k) blanksAhead = field[k] == ' ';
    if (blanksAhead) {
      std::uint64_t word;
      std::memcpy(&word, field.data() + ahead, 8);
      std::uint64_t x = word ^ 0x2020202020202020;
      std::uint64_t nonBlank = (((x & kLow7) + kLow7) | x) & kHigh;
      std::uint64_t t = word ^ 0x3030303030303030;
      std::uint64_t notDigit = (((t & kLow7) + 0x7676767676767676) | t) & kHigh;
      // Blanks, then digits only: the blanks count as leading zeros.
      if (nonBlank != 0 && (notDigit >> (std::countr_zero(nonBlank) & ~7)) == 0) {
        std::uint64_t v = (word & 0x0F0F0F0F0F0F0F0F) * 2561 >> 8;
        v = (v & 0x00FF00FF00FF00FF) * 6553601 >> 16;
        return static_cast<std::int32_t>((v & 0x0000FFFF0000FFFF) * 42949672960001 >> 32);
      }
    }
  }
  return NumberOrZero(field);
}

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

bool ListReader::TallyNext(std::int64_t& entries, std::int64_t& bytes) {
  std::string_view line;
  if (!NextEntryLine(line)) return false;
  // The first entry line as NextEntryLine finds it; the rest of what was
  // read at once without a call per line.
  const ListColumns& columns = listProgram.Columns;
  std::int64_t found = 1, sizes = SizeColumns(line, columns);
  for (std::string_view next : lines_.subspan(at_))
    if (!IsContinuationLine(next)) {
      ++found;
      sizes += SizeColumns(next, columns);
    }
  at_ = lines_.size();
  entries += found;
  bytes += sizes;
  return true;
}

void WriteEntry(TextOut& list, const ListEntry& entry) {
  list.WriteLine(entry.line);
  for (const std::string& line : entry.Continuation()) list.WriteLine(line);
}

}  // namespace zet
