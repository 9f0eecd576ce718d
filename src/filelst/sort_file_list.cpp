#include "filelst/sort_file_list.h"

#include <cmath>

#include "frame/progress.h"
#include "frame/text.h"
#include "lists/entry_fields.h"

namespace zet {

namespace {

constexpr std::string_view kGetFile = " -Sort: Get File : ";

TextOrder EntryName(std::string_view line) { return OrderOf(StripBlanks(NameColumns(line))); }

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

std::string DateKey(std::string_view line) {
  const ListColumns& date = kFullListColumns;
  std::string_view year = Columns(line, date.year, kDateFieldWidth);
  std::string key;
  key.reserve(8);
  if (year.size() == 2 && IsListDigit(year[0]) && IsListDigit(year[1])) key = year < "80" ? "20" : "19";
  key.append(year).append(Columns(line, date.month, kDateFieldWidth)).append(Columns(line, date.day, kDateFieldWidth));
  return key;
}

SortedTable SortTable(const std::vector<std::string>& lines, std::int16_t sortType) {
  SortedTable table;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    if (IsContinuationLine(line)) continue;
    table.spinner = ProgressSpinner(table.spinner, kGetFile, "000");
    table.records.push_back({EntryName(line), OrderOf(DateKey(line)), static_cast<std::int64_t>(k)});
  }
  // The sort's own steps turn the bar from its first one; the writing goes
  // on from where the table left it.
  int sortSpinner = 1;
  Sorter sorter{table.records, sortType, sortSpinner};
  if (!table.records.empty()) sorter.QuickSort(1, static_cast<int>(table.records.size()));
  if (sorter.changed) table.outcome = SortOutcome::Sorted;
  return table;
}

void WriteSorted(SortedTable& table, const std::vector<std::string>& lines, TextOut& list) {
  const int n = static_cast<int>(table.records.size());
  TextOrder previous = OrderOf("");
  for (int k = 1; k <= n; ++k) {
    const SortRecord& record = table.records[static_cast<std::size_t>(k - 1)];
    if (record.name == previous) continue;
    previous = record.name;
    CopyEntry(lines, list, record, k, n, table.spinner);
  }
}

SortOutcome TooManyToSort() {
  int spinner = 1;
  for (std::size_t k = 0; k < kMaxSortEntries; ++k) spinner = ProgressSpinner(spinner, kGetFile, "000");
  return SortOutcome::TooManyEntries;
}

}  // namespace zet
