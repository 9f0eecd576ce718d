#include "lists/entry_fields.h"

#include <bit>
#include <cstring>

#include "frame/text.h"
#include "lists/list_settings.h"
#include "platform/scan_forms.h"

namespace zet {

std::string_view Columns(std::string_view line, std::size_t first, std::size_t count) {
  if (line.size() < first) return {};
  return line.substr(first - 1, count);
}

namespace {

/// A date field as a whole number, 0 when it is none.
bool DateField(std::string_view field, int& value) {
  std::int32_t number = 0;
  bool read = ParseWholeNumber(field, number);
  value = read ? number : 0;
  return read;
}

/// The top bit of each byte of `word` that is no digit: the eight bytes
/// are lanes of the word, the first byte the lowest.
std::uint64_t NotDigitBytes(std::uint64_t word) {
  std::uint64_t t = word ^ 0x3030303030303030;  // "0" in every lane: a digit becomes its value
  // 0x7F: each lane without its top bit; 0x76 = 0x7F - 9: added to a value
  // past 9 it reaches the top bit; a lane whose top bit was set already is
  // no digit either
  return (((t & 0x7F7F7F7F7F7F7F7F) + 0x7676767676767676) | t) & 0x8080808080808080;
}

}  // namespace

ListDate DateFieldsPlain(std::string_view line, const ListColumns& columns) {
  ListDate date;
  DateField(Columns(line, columns.month, kDateFieldWidth), date.month);
  DateField(Columns(line, columns.day, kDateFieldWidth), date.day);
  date.yearRead = DateField(Columns(line, columns.year, kDateFieldWidth), date.year);
  return date;
}

ListDate DateFieldsAtOnce(std::string_view line, const ListColumns& columns) {
  bool usualColumns = columns.day == columns.month + 3 && columns.year == columns.day + 3;
  if (std::endian::native != std::endian::little || !usualColumns || line.size() < columns.month - 1 + kDateWidth)
    return DateFieldsPlain(line, columns);
  std::uint64_t word;  // MM-DD-YY, the first M the lowest lane
  std::memcpy(&word, line.data() + columns.month - 1, 8);
  constexpr std::uint64_t kFieldTops = 0x8080008080008080;  // the top bits of MM, DD and YY, not of the dashes
  if ((NotDigitBytes(word) & kFieldTops) != 0) return DateFieldsPlain(line, columns);
  // 0x0F in the digits' lanes: each digit its value, the dashes 0; then each
  // field's first lane ten times itself plus the next one (t >> 8): all
  // three fields in one multiply, each in its first lane
  std::uint64_t t = word & 0x0F0F000F0F000F0F;
  std::uint64_t fields = t * 10 + (t >> 8);
  auto field = [fields](int lane) { return static_cast<int>(fields >> (8 * lane) & 0xFF); };
  return {field(0), field(3), field(6), true};
}

std::int32_t EntrySize(std::string_view line, const ListColumns& columns) {
  return NumberOrZero(Columns(line, columns.sizeFirst, columns.sizeWidth));
}

ListDate EntryDate(std::string_view line, const ListColumns& columns) {
  if constexpr (kFastScans) return DateFieldsAtOnce(line, columns);
  return DateFieldsPlain(line, columns);
}

std::string_view DateColumns(std::string_view line, const ListColumns& columns) {
  return Columns(line, columns.month, kDateWidth);
}

std::string_view NameColumns(std::string_view line) { return Columns(line, 1, kNameWidth); }

std::string EntryFileName(std::string_view line) { return RemoveChar(NameColumns(line), ' '); }

std::string_view NameExtension(std::string_view name) {
  auto dot = name.find('.');
  if (dot == std::string_view::npos) return name.substr(0, 3);
  return name.substr(dot + 1, 3);
}

std::string_view WrittenSizeColumns(std::string_view line) {
  return Columns(line, kWrittenEntry.sizeFirst, kWrittenEntry.sizeWidth);
}

std::string_view DescriptionColumns(std::string_view line) {
  return Columns(line, kWrittenEntry.descriptionFirst, kWrittenEntry.descriptionWidth);
}

}  // namespace zet
