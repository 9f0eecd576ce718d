#pragma once
// FILES.LST lines: name in columns 1-12, then the size and the date MM-DD-YY
// in the edition's columns, description from 32; a line beginning with a
// blank continues the description of the entry above it.
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_columns.h"
#include "lists/list_settings.h"
#include "platform/dos_file.h"

namespace zet {

/// The date fields as read (a field that is not a number reads as 0).
struct ListDate {
  int month = 0, day = 0, year = 0;  ///< year: the two digits as written
  bool yearRead = false;             ///< the year columns held a number
};

/// `count` columns of the line from column `first` (counted from 1, as in
/// the list format); fewer where the line ends.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t count);
inline bool IsContinuationLine(std::string_view line) { return !line.empty() && line[0] == ' '; }
/// The size columns as a whole number after leading blanks; 0 for anything else.
std::int32_t EntrySize(std::string_view line);
/// The date as each field's number rule reads it.
ListDate EntryDateByFields(std::string_view line);
inline bool IsListDigit(char c) { return c >= '0' && c <= '9'; }
/// The high bit of each byte of `word` that is no digit, eight at once.
inline std::uint64_t NotDigitBytes(std::uint64_t word) {
  std::uint64_t t = word ^ 0x3030303030303030;  // a digit becomes its value
  return (((t & 0x7F7F7F7F7F7F7F7F) + 0x7676767676767676) | t) & 0x8080808080808080;
}
inline ListDate EntryDate(std::string_view line) {
  const ListColumns& columns = listProgram.Columns;
  // The usual date, MM-DD-YY of digits, read at once: every entry's date is read.
  if (columns.day == columns.month + 3 && columns.year == columns.day + 3 && line.size() >= columns.year + 1) {
    // the eight columns at once, the digits of each field told together
    std::uint64_t word;
    std::memcpy(&word, line.data() + columns.month - 1, 8);
    constexpr std::uint64_t kFieldHighs = 0x8080008080008080;  // MM, DD and YY, not the dashes
    if ((NotDigitBytes(word) & kFieldHighs) == 0) {
      // each digit its value, the dashes 0; then each field's first byte
      // ten times itself plus the next one: all three in one multiply
      std::uint64_t t = word & 0x0F0F000F0F000F0F;
      std::uint64_t fields = t * 10 + (t >> 8);
      auto field = [fields](int first) { return static_cast<int>(fields >> (8 * first) & 0xFF); };
      return {field(0), field(3), field(6), true};
    }
  }
  return EntryDateByFields(line);
}
/// The eight date columns as written, MM-DD-YY.
std::string DateColumns(std::string_view line);
/// Two-digit years: 80-99 are 19YY, 00-79 are 20YY, so that uploads after
/// 1999 compare and sort as the later dates they are. A line without a
/// readable year (a continuation line) is dated 1900.
inline int FullYear(const ListDate& date) {
  if (!date.yearRead) return 1900;
  return date.year >= 80 ? 1900 + date.year : 2000 + date.year;
}
/// The day number the new-file test compares: day + month * 31 + year * 365.
inline std::int32_t DayNumber(int day, int month, int fullYear) { return day + month * 31 + fullYear * 365; }
/// Columns 1-12 with every blank removed.
std::string EntryFileName(std::string_view line);
/// Up to three characters after the first "." of the name; the first three
/// characters of a name without ".".
std::string NameExtension(std::string_view name);
/// Columns 32-81: the description text of an entry or continuation line.
std::string_view DescriptionColumns(std::string_view line);

/// An entry line with the continuation lines that follow it. The line
/// buffers are kept from entry to entry, so a long list is read without a
/// new string per line.
class ListEntry {
 public:
  std::string line;
  std::span<const std::string> Continuation() const { return {continuation_.data(), count_}; }
  void ClearContinuation() { count_ = 0; }
  /// A cleared buffer for one more continuation line.
  std::string& AddContinuation();

 private:
  std::vector<std::string> continuation_;
  std::size_t count_ = 0;
};

/// What the lines above a list's first entry line are.
enum class LeadingLines {
  Skip,       ///< continuation lines there belong to no entry and are passed over
  AsEntries,  ///< the first line is an entry, whatever it begins with
};

/// Reads a FILES.LST entry by entry: each entry line, then the lines
/// beginning with a blank right after it. The first line that does not
/// begin with a blank (an empty line too) is the next entry. While it is in
/// use, nothing else reads the list.
class ListReader {
 public:
  ListReader(TextIn& list, LeadingLines leading) : list_(list), leading_(leading) {}
  /// The next entry into `entry`; false at the end of the list.
  bool Next(ListEntry& entry) {
    return NextWanted(entry, [](std::string_view) { return true; });
  }
  /// The next entry whose entry line `wanted` accepts; the others and their
  /// continuation lines are passed over without being copied.
  template <class Wanted>
  bool NextWanted(ListEntry& entry, Wanted wanted) {
    std::string_view line;
    // A line read ahead, or a first line that is an entry whatever it
    // begins with, comes one at a time.
    while (lineWaiting_ || (!entrySeen_ && leading_ == LeadingLines::AsEntries)) {
      if (!NextEntryLine(line)) return false;
      if (wanted(line)) {
        TakeEntry(entry, line);
        return true;
      }
    }
    // The rest is looked through in the lines read at once: every line of
    // a list passes here.
    for (;;) {
      for (const std::string_view* next = lines_.data() + at_; next != lines_.data() + lines_.size(); ++next) {
        if (IsContinuationLine(*next) || !wanted(*next)) continue;
        at_ = static_cast<std::size_t>(next - lines_.data()) + 1;
        TakeEntry(entry, *next);
        return true;
      }
      lines_ = list_.NextLines();
      at_ = 0;
      if (lines_.empty()) return false;
    }
  }
  /// Counts the entry lines among the next lines read at once and adds up
  /// their sizes: for readers that only count. False at the end of the list.
  bool TallyNext(std::int64_t& entries, std::int64_t& bytes);
  /// The next entry line alone, its continuation lines passed over unread
  /// by the caller. Valid until the next call.
  bool NextEntryLine(std::string_view& line) {
    for (;;) {
      if (!TakeLine()) return false;
      bool firstAsEntry = !entrySeen_ && leading_ == LeadingLines::AsEntries;
      if (firstAsEntry || !IsContinuationLine(waiting_)) break;
    }
    entrySeen_ = true;
    line = waiting_;
    return true;
  }

 private:
  /// The line read ahead, else the next of the lines read at once.
  bool TakeLine() {
    if (lineWaiting_) {
      lineWaiting_ = false;
      return true;
    }
    if (at_ == lines_.size()) {
      lines_ = list_.NextLines();
      at_ = 0;
      if (lines_.empty()) return false;
    }
    waiting_ = lines_[at_++];
    return true;
  }
  /// The entry line and the continuation lines that follow it.
  void TakeEntry(ListEntry& entry, std::string_view line);

  TextIn& list_;
  LeadingLines leading_;
  /// The lines read at once and how many of them are handed out: valid
  /// while nothing but this reader reads the list.
  std::span<const std::string_view> lines_;
  std::size_t at_ = 0;
  /// A line taken, not yet handed out.
  std::string_view waiting_;
  bool lineWaiting_ = false, entrySeen_ = false;
};

/// The entry line and its continuation lines, each ended by CR LF.
void WriteEntry(TextOut& list, const ListEntry& entry);

}  // namespace zet
