#include "lists/files_lst.h"

#include "frame/text.h"

namespace zet {

namespace {

// Columns are counted from 1, as in the list format.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t count) {
  if (line.size() < first) return {};
  return line.substr(first - 1, count);
}

}  // namespace

bool IsContinuationLine(std::string_view line) { return !line.empty() && line[0] == ' '; }

std::int32_t EntrySize(std::string_view line) { return NumberOrZero(Columns(line, 13, 9)); }

ListDate EntryDate(std::string_view line) {
  ListDate date;
  date.month = NumberOrZero(Columns(line, 23, 2));
  date.day = NumberOrZero(Columns(line, 26, 2));
  date.yearRead = ParseWholeNumber(Columns(line, 29, 2), date.year);
  if (!date.yearRead) date.year = 0;
  return date;
}

int FullYear(const ListDate& date) {
  if (!date.yearRead) return 1900;
  return date.year >= 80 ? 1900 + date.year : 2000 + date.year;
}

std::int32_t DayNumber(int day, int month, int fullYear) { return day + month * 31 + fullYear * 365; }

std::string EntryFileName(std::string_view line) { return RemoveChar(Columns(line, 1, 12), ' '); }

std::string NameExtension(std::string_view name) {
  auto dot = name.find('.');
  if (dot == std::string_view::npos) return std::string(name.substr(0, 3));
  return std::string(name.substr(dot + 1, 3));
}

std::string DescriptionColumns(std::string_view line) { return std::string(Columns(line, 32, 50)); }

}  // namespace zet
