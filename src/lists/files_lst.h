#pragma once
// FILES.LST entries: an entry line with the lines beginning with a blank
// that follow it, which continue its description; the fields of each line
// are read by column (entry_fields.h).
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lists/entry_fields.h"
#include "platform/dos_file.h"

namespace zet {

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
  /// Whether an entry is handed out, asked of its entry line.
  using Wanted = std::function<bool(std::string_view entryLine)>;
  /// Every entry is handed out unless `wanted` is given; the others are
  /// passed over with their continuation lines, none of them copied.
  ListReader(TextIn& list, LeadingLines leading, Wanted wanted = {});
  /// The next entry into `entry`; false at the end of the list.
  bool Next(ListEntry& entry);

 private:
  bool IsWanted(std::string_view line) const { return !wanted_ || wanted_(line); }
  /// The line read ahead, else the next of the lines read at once, into
  /// `waiting_`; false at the end of the list.
  bool TakeLine();
  /// The entry line and the continuation lines that follow it.
  void TakeEntry(ListEntry& entry, std::string_view line);

  TextIn& list_;
  LeadingLines leading_;
  Wanted wanted_;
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
