#include "filelst/new_list.h"

#include "filelst/filelst_state.h"
#include "frame/errors.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/entry_fields.h"
#include "lists/list_columns.h"

namespace zet {

namespace {

// Used for both storing and looking up, so "readme.txt " and "README.TXT" are the same name.
std::string NameKey(std::string_view name) { return UpperCase(StripBlanks(name)); }

void StartWorkFile(NewListState& list, std::string_view listPath) {
  list.out.emplace();
  CheckDos(list.out->Create(listPath, *list.set));
}

void Write(NewListState& list, std::string_view line) {
  if (list.out) list.out->WriteLine(line);
}

/// A line after the table's last entry: the list is too long to sort, and
/// what was held goes where the rest goes.
void StopHolding(NewListState& list) {
  for (const std::string& held : list.held) Write(list, held);
  list.held = {};
  list.holding = false;
}

void Hold(NewListState& list, std::string_view line) {
  if (list.heldEntries == kMaxSortEntries) {
    StopHolding(list);
    Write(list, line);
    return;
  }
  if (!IsContinuationLine(line)) ++list.heldEntries;
  list.held.emplace_back(line);
}

}  // namespace

void OpenNewList(NewListState& list, std::string_view listPath, bool reconciling, bool forSort, PublishSet& set) {
  DropNewList(list);
  list.set = &set;
  list.reconciling = reconciling;
  list.holding = forSort;
  if (reconciling && !run.DryRun) StartWorkFile(list, listPath);
}

void WriteListLine(NewListState& list, std::string_view line) {
  if (list.reconciling && !IsContinuationLine(line)) list.listedNames.insert(NameKey(EntryFileName(line)));
  if (list.holding) Hold(list, line);
  else Write(list, line);
}

bool IsInList(const NewListState& list, std::string_view name) { return list.listedNames.contains(NameKey(name)); }

std::string ListDateOf(const DosDateTime& time) {
  // The year keeps two digits: 7 March 2005 becomes "03-07-05".
  return ZeroPad2(time.month) + "-" + ZeroPad2(time.day) + "-" + ZeroPad2(time.year % 100);
}

std::string EntryHead(std::string_view name, std::int32_t size, std::string_view date) {
  // PadRight and PadLeft pad to one more than they are given
  return PadRight(name, static_cast<int>(kNameWidth)) +
         PadLeft(LongText(size), static_cast<int>(kWrittenEntry.sizeWidth) - 1) + " " + std::string(date) + " ";
}

SortOutcome SortNewList(NewListState& list, std::string_view listPath, std::int16_t sortType) {
  if (!list.holding) return TooManyToSort();
  SortedTable table = SortTable(list.held, sortType);
  if (table.outcome == SortOutcome::Sorted && !run.DryRun) {
    if (!list.out) StartWorkFile(list, listPath);
    WriteSorted(table, list.held, *list.out);
  } else {
    for (const std::string& line : list.held) Write(list, line);
  }
  list.held = {};
  list.holding = false;
  return table.outcome;
}

void KeepNewList(NewListState& list) {
  if (list.out) list.out->Close();
  list.out.reset();
}

void DropNewList(NewListState& list) {
  list.out.reset();
  list.set = nullptr;
  list.held = {};
  list.heldEntries = 0;
  list.holding = false;
  list.listedNames.clear();
}

}  // namespace zet
