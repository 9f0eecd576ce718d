#include "lists/files_lst.h"

namespace zet {

std::string& ListEntry::AddContinuation() {
  if (count_ == continuation_.size()) continuation_.emplace_back();
  std::string& buffer = continuation_[count_++];
  buffer.clear();
  return buffer;
}

ListReader::ListReader(TextIn& list, LeadingLines leading, Wanted wanted)
    : list_(list), leading_(leading), wanted_(std::move(wanted)) {}

bool ListReader::Next(ListEntry& entry) {
  // A line read ahead, or a first line that is an entry whatever it begins
  // with, comes alone.
  bool firstAsEntry = !entrySeen_ && leading_ == LeadingLines::AsEntries;
  entrySeen_ = true;
  if (lineWaiting_ || firstAsEntry) {
    if (!TakeLine()) return false;
    if (IsWanted(waiting_)) {
      TakeEntry(entry, waiting_);
      return true;
    }
  }
  // The rest is looked through in the lines read at once: every line of a
  // list passes here.
  for (;;) {
    for (; at_ < lines_.size(); ++at_) {
      std::string_view line = lines_[at_];
      if (IsContinuationLine(line) || !IsWanted(line)) continue;
      ++at_;
      TakeEntry(entry, line);
      return true;
    }
    lines_ = list_.NextLines();
    at_ = 0;
    if (lines_.empty()) return false;
  }
}

bool ListReader::TakeLine() {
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

void ListReader::TakeEntry(ListEntry& entry, std::string_view line) {
  entry.line.assign(line);  // before the next lines are read
  entry.ClearContinuation();
  while (TakeLine()) {
    if (!IsContinuationLine(waiting_)) {
      lineWaiting_ = true;
      break;
    }
    entry.AddContinuation().assign(waiting_);
  }
}

void WriteEntry(TextOut& list, const ListEntry& entry) {
  list.WriteLine(entry.line);
  for (const std::string& line : entry.Continuation()) list.WriteLine(line);
}

}  // namespace zet
