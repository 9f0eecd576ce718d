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

/// "To sort before" in the area's order.
bool SortsBefore(const SortRecord& a, const SortRecord& b, std::int16_t sortType) {
  if (sortType == 1) return a.name < b.name;
  return a.dateKey > b.dateKey || (a.dateKey == b.dateKey && a.name < b.name);
}

struct Sorter {
  std::vector<SortRecord>& records;  ///< records[k - 1] is record k
  std::int16_t sortType;
  int& spinner;
  bool changed = false;

  SortRecord& At(int k) { return records[static_cast<std::size_t>(k - 1)]; }

  void QuickSort(int lo, int hi) {
    spinner = ProgressSpinner(spinner, " -Sort: Sorting  : ", ZeroPad3(hi));
    const SortRecord pivot = At((lo + hi) / 2);
    int i = lo, j = hi;
    do {
      while (SortsBefore(At(i), pivot, sortType)) ++i;
      while (SortsBefore(pivot, At(j), sortType)) --j;
      if (i <= j) {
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

/// The table of the entries that `nextLine(line, position)` yields until it
/// gives false; false when they are more than fit.
template <typename NextLine>
bool ReadTable(NextLine nextLine, std::vector<SortRecord>& records, int& spinner) {
  std::string line;
  std::int64_t position = 0;
  bool more = nextLine(line, position);
  while (more) {
    if (!IsContinuationLine(line)) {
      spinner = ProgressSpinner(spinner, " -Sort: Get File : ", "000");
      records.push_back({StripBlanks(Columns(line, 1, 12)), DateKey(line), position});
    }
    more = nextLine(line, position);
    if (more && records.size() == kMaxSortEntries) return false;
  }
  return true;
}

/// The table of lines[0..], each record's position the index of its line.
bool ReadLinesTable(const std::vector<std::string>& lines, std::vector<SortRecord>& records, int& spinner) {
  std::size_t next = 0;
  auto nextLine = [&](std::string& line, std::int64_t& position) {
    if (next == lines.size()) return false;
    position = static_cast<std::int64_t>(next);
    line = lines[next++];
    return true;
  };
  return ReadTable(nextLine, records, spinner);
}

/// The list copied line by line to its backup, as BackupCopy does; the lines
/// of the entries the table holds are kept, to be written in the new order
/// without reading the backup again.
bool BackUpAndReadTable(std::string_view listPath, std::vector<std::string>& lines,
                        std::vector<SortRecord>& records, int& spinner) {
  TextOut copy;
  CheckDos(copy.Create(BackupName(listPath)));
  TextIn list;
  CheckDos(list.Open(listPath));
  auto nextLine = [&](std::string& line, std::int64_t& position) {
    if (list.AtEnd()) return false;
    position = static_cast<std::int64_t>(lines.size());
    line = lines.emplace_back(list.ReadLineView());
    copy.WriteLine(line);
    return true;
  };
  bool fits = ReadTable(nextLine, records, spinner);
  while (!list.AtEnd()) copy.WriteLine(list.ReadLineView());
  list.Close();
  copy.Close();
  return fits;
}

/// Record k's entry, found from its position, with its description lines
/// that hold more than blanks.
void CopyEntry(const std::vector<std::string>& lines, TextOut& list, const SortRecord& record, int k, int n,
               int& spinner) {
  auto at = lines.begin() + record.position;
  std::string percent = ZeroPad3(static_cast<int>(std::lround(k * 100.0 / n)));
  bool found = false;
  while (!found && at != lines.end()) {
    const std::string& line = *at++;
    if (IsContinuationLine(line)) continue;
    spinner = ProgressSpinner(spinner, " -Sort: Writing  : ", percent);
    found = StripBlanks(Columns(line, 1, 12)) == record.name;
  }
  if (!found) return;
  list.WriteLine(at[-1]);
  for (; at != lines.end() && IsContinuationLine(*at); ++at)
    if (at->find_first_not_of(' ') != std::string::npos) list.WriteLine(*at);
}

}  // namespace

std::string DateKey(std::string_view line) {
  std::string year(Columns(line, 29, 2));
  std::string key = year + std::string(Columns(line, 23, 2)) + std::string(Columns(line, 26, 2));
  if (year.size() == 2 && IsListDigit(year[0]) && IsListDigit(year[1])) return (year < "80" ? "20" : "19") + key;
  return key;
}

SortOutcome SortOutcomeOf(const std::vector<std::string>& lines, std::int16_t sortType) {
  std::vector<SortRecord> records;
  int spinner = 1;
  if (!ReadLinesTable(lines, records, spinner)) return SortOutcome::TooManyEntries;
  return QuickSortRecords(records, sortType) ? SortOutcome::Sorted : SortOutcome::AlreadySorted;
}

bool QuickSortRecords(std::vector<SortRecord>& records, std::int16_t sortType) {
  int spinner = 1;
  Sorter sorter{records, sortType, spinner};
  if (!records.empty()) sorter.QuickSort(1, static_cast<int>(records.size()));
  return sorter.changed;
}

SortOutcome SortFileList(std::string_view listPath, std::int16_t sortType) {
  if (!FileExists(listPath)) return SortOutcome::AlreadySorted;
  std::vector<std::string> lines;
  std::vector<SortRecord> records;
  int spinner = 1;
  if (!BackUpAndReadTable(listPath, lines, records, spinner)) return SortOutcome::TooManyEntries;
  if (!QuickSortRecords(records, sortType)) return SortOutcome::AlreadySorted;

  BreakGuarded guard;
  TextOut list;
  CheckDos(list.Create(listPath, Publish::Whole));
  const int n = static_cast<int>(records.size());
  std::string previous;
  for (int k = 1; k <= n; ++k) {
    const SortRecord& record = records[static_cast<std::size_t>(k - 1)];
    if (record.name == previous) continue;
    previous = record.name;
    CopyEntry(lines, list, record, k, n, spinner);
  }
  list.Close();
  return SortOutcome::Sorted;
}

}  // namespace zet
