/*
 * Sorts a list by name or by date, moving each entry together with its description lines. The
 * lines stay in memory as read, while a table of small records with name, date key and line
 * position is sorted; the new file is then written by following the positions. SortFileList does
 * this on disk, and SortOutcomeOf gives only the verdict for lines already in memory. Both share
 * the entry limit, and a list over it is not sorted.
 */
#include "filelst/sort_file_list.h"

#include <cmath>

#include "frame/errors.h"
#include "frame/file_helpers.h"
#include "frame/progress.h"
#include "frame/text.h"
#include "lists/files_lst.h"
#include "platform/break_guard.h"
#include "platform/dos_file.h"

namespace zet {

namespace {

TextOrder EntryName(std::string_view line) { return OrderOf(StripBlanks(Columns(line, 1, 12))); }

/// "To sort before" in the area's order.
bool SortsBefore(const SortRecord& a, const SortRecord& b, std::int16_t sortType) {
  // Type 1 sorts by name; every other value sorts by date, newest first, with the name deciding
  // between equal dates.
  if (sortType == 1) return a.name < b.name;
  return a.date > b.date || (a.date == b.date && a.name < b.name);
}

struct Sorter {
  std::vector<SortRecord>& records;  ///< records[k - 1] is record k
  std::int16_t sortType;
  int& spinner;
  bool changed = false;

  SortRecord& At(int k) { return records[static_cast<std::size_t>(k - 1)]; }

  void QuickSort(int lo, int hi) {
    spinner = ProgressSpinner(spinner, " -Sort: Sorting  : ", ZeroPad3(hi));
    // A copy, not a reference, because the swaps may move the record it came from.
    const SortRecord pivot = At((lo + hi) / 2);
    int i = lo, j = hi;
    // The two scans have no bounds test: they stop at the pivot or at a record already swapped,
    // which holds only while SortsBefore is false for equal records.
    do {
      while (SortsBefore(At(i), pivot, sortType)) ++i;
      while (SortsBefore(pivot, At(j), sortType)) --j;
      if (i <= j) {
        // A swap of a record with itself does not count, so a sorted table of distinct records
        // leaves changed false. Equal records are exchanged too: two of them at positions 1 and 2
        // set it.
        if (i != j) changed = true;
        std::swap(At(i), At(j));
        ++i;
        --j;
      }
    } while (i <= j);
    if (lo < j) QuickSort(lo, j);
    if (i < hi) QuickSort(i, hi);
  }
};

/// The table of the entries of lines[0..], each record's position the
/// index of its line; false when they are more than fit.
bool ReadLinesTable(const std::vector<std::string>& lines, std::vector<SortRecord>& records, int& spinner) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Tested before the kind of line is known, so any line after the last entry that fits, a
    // description line included, makes the result false. A list that ends exactly there is
    // accepted.
    if (records.size() == kMaxSortEntries) return false;
    const std::string& line = lines[k];
    if (IsContinuationLine(line)) continue;
    spinner = ProgressSpinner(spinner, " -Sort: Get File : ", "000");
    records.push_back({EntryName(line), OrderOf(DateKey(line)), static_cast<std::int64_t>(k)});
  }
  return true;
}

/// The list copied to its backup, its lines kept as they are copied: those
/// of as many entries as the table holds, and the one line after them that
/// tells the table it is full.
void BackUpKeepingLines(std::string_view listPath, std::vector<std::string>& lines) {
  std::size_t entries = 0;
  bool full = false;
  BackupCopy(listPath, [&](std::string_view line) {
    // Returning early only stops the keeping of lines; memory stays bounded while the copying goes
    // on.
    if (full) return;
    if (entries == kMaxSortEntries) full = true;
    else if (!IsContinuationLine(line)) ++entries;
    lines.emplace_back(line);
  });
}

/// Record k's entry, found from its position, with its description lines
/// that hold more than blanks.
void CopyEntry(const std::vector<std::string>& lines, TextOut& list, const SortRecord& record, int k, int n,
               int& spinner) {
  // The position is the index of the entry's own line, so the search below normally succeeds on
  // its first line.
  auto at = lines.begin() + record.position;
  // Record 1 of 3 shows "033"; n is at least 1, because the caller loops over the records.
  std::string percent = ZeroPad3(static_cast<int>(std::lround(k * 100.0 / n)));
  bool found = false;
  while (!found && at != lines.end()) {
    const std::string& line = *at++;
    if (IsContinuationLine(line)) continue;
    spinner = ProgressSpinner(spinner, " -Sort: Writing  : ", percent);
    found = EntryName(line) == record.name;
  }
  if (!found) return;
  // The loop has already stepped past the match, so the entry is one back and its description
  // starts at the iterator itself.
  list.WriteLine(at[-1]);
  for (; at != lines.end() && IsContinuationLine(*at); ++at)
    if (at->find_first_not_of(' ') != std::string::npos) list.WriteLine(*at);
}

}  // namespace

// Turns MM-DD-YY into a key that sorts as text: "03-07-05" becomes "20050307" and "03-07-98"
// becomes "19980307". Years 00 to 79 belong to 20xx, 80 to 99 to 19xx; a year that is not two
// digits gets no century.
std::string DateKey(std::string_view line) {
  std::string_view year = Columns(line, 29, 2);
  std::string key;
  key.reserve(8);
  if (year.size() == 2 && IsListDigit(year[0]) && IsListDigit(year[1])) key = year < "80" ? "20" : "19";
  key.append(year).append(Columns(line, 23, 2)).append(Columns(line, 26, 2));
  return key;
}

// The sorted table is thrown away; only whether sorting would move anything is reported.
SortOutcome SortOutcomeOf(const std::vector<std::string>& lines, std::int16_t sortType) {
  std::vector<SortRecord> records;
  int spinner = 1;
  if (!ReadLinesTable(lines, records, spinner)) return SortOutcome::TooManyEntries;
  return QuickSortRecords(records, sortType) ? SortOutcome::Sorted : SortOutcome::AlreadySorted;
}

bool QuickSortRecords(std::vector<SortRecord>& records, std::int16_t sortType) {
  int spinner = 1;
  Sorter sorter{records, sortType, spinner};
  // An empty table is skipped because QuickSort reads its pivot before any test.
  if (!records.empty()) sorter.QuickSort(1, static_cast<int>(records.size()));
  return sorter.changed;
}

SortOutcome SortFileList(std::string_view listPath, std::int16_t sortType) {
  // A missing list counts as already sorted, so there is nothing to back up or write.
  if (!FileExists(listPath)) return SortOutcome::AlreadySorted;
  std::vector<std::string> lines;
  std::vector<SortRecord> records;
  int spinner = 1;
  BackUpKeepingLines(listPath, lines);
  if (!ReadLinesTable(lines, records, spinner)) return SortOutcome::TooManyEntries;
  // The list is not opened for writing until the limit has been respected and a change is certain.
  if (!QuickSortRecords(records, sortType)) return SortOutcome::AlreadySorted;

  // Stays in force until the function returns, which covers creating, writing and closing the
  // list.
  BreakGuarded guard;
  TextOut list;
  CheckDos(list.Create(listPath, Publish::Whole));
  const int n = static_cast<int>(records.size());
  TextOrder previous = OrderOf("");
  for (int k = 1; k <= n; ++k) {
    const SortRecord& record = records[static_cast<std::size_t>(k - 1)];
    // Neighbouring records with the same name are written once, the first in sort order winning.
    // By name all repeats are neighbours; by date only those that land side by side are.
    if (record.name == previous) continue;
    previous = record.name;
    CopyEntry(lines, list, record, k, n, spinner);
  }
  list.Close();
  return SortOutcome::Sorted;
}

}  // namespace zet
