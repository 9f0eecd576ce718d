#include "lists/files_lst.h"

#include "frame/text.h"
#include "lists/list_settings.h"

namespace zet {

std::string_view Columns(std::string_view line, std::size_t first, std::size_t count) {
  if (line.size() < first) return {};
  return line.substr(first - 1, count);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// A date field as a whole number, 0 when it is none; the usual two digits
/// are read at once, as every entry's date is read.
bool DateField(std::string_view field, int& value) {
  if (field.size() == 2 && IsDigit(field[0]) && IsDigit(field[1])) {
    value = (field[0] - '0') * 10 + (field[1] - '0');
    return true;
  }
  std::int32_t number = 0;
  bool read = ParseWholeNumber(field, number);
  value = read ? number : 0;
  return read;
}

}  // namespace

bool IsContinuationLine(std::string_view line) { return !line.empty() && line[0] == ' '; }

std::int32_t EntrySize(std::string_view line) {
  const ListColumns& columns = listProgram.Columns;
  return NumberOrZero(Columns(line, columns.sizeFirst, columns.sizeWidth));
}

ListDate EntryDate(std::string_view line) {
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

std::string_view DescriptionColumns(std::string_view line) { return Columns(line, 32, 50); }

std::string& ListEntry::AddContinuation() {
  if (count_ == continuation_.size()) continuation_.emplace_back();
  std::string& buffer = continuation_[count_++];
  buffer.clear();
  return buffer;
}

bool ListReader::TakeLine() {
  if (lineWaiting_) {
    lineWaiting_ = false;
    return true;
  }
  return list_.NextLine(waiting_);
}

bool ListReader::Next(ListEntry& entry) {
  if (!TakeLine()) return false;
  if (!entrySeen_ && leading_ == LeadingLines::Skip)
    while (IsContinuationLine(waiting_))
      if (!TakeLine()) return false;
  entrySeen_ = true;
  entry.line.assign(waiting_);
  entry.ClearContinuation();
  while (list_.NextLine(waiting_)) {
    if (!IsContinuationLine(waiting_)) {
      lineWaiting_ = true;
      break;
    }
    entry.AddContinuation().assign(waiting_);
  }
  return true;
}

bool ListReader::NextEntryLine(std::string_view& line) {
  for (;;) {
    if (!TakeLine()) return false;
    bool firstAsEntry = !entrySeen_ && leading_ == LeadingLines::AsEntries;
    if (firstAsEntry || !IsContinuationLine(waiting_)) break;
  }
  entrySeen_ = true;
  line = waiting_;
  return true;
}

void WriteEntry(TextOut& list, const ListEntry& entry) {
  list.WriteLine(entry.line);
  for (const std::string& line : entry.Continuation()) list.WriteLine(line);
}

}  // namespace zet
