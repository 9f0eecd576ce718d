#include "filelst/new_list.h"

#include "filelst/filelst_state.h"
#include "frame/errors.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/entry_fields.h"
#include "lists/list_columns.h"

namespace zet {

namespace {

std::string NameKey(std::string_view name) { return UpperCase(StripBlanks(name)); }

void StartWorkFile(std::string_view listPath) {
  NewListState& list = fileList.newList;
  list.out.emplace();
  CheckDos(list.out->Create(listPath, *list.set));
}

void Write(std::string_view line) {
  if (fileList.newList.out) fileList.newList.out->WriteLine(line);
}

/// A line after the table's last entry: the list is too long to sort, and
/// what was held goes where the rest goes.
void StopHolding() {
  NewListState& list = fileList.newList;
  for (const std::string& held : list.held) Write(held);
  list.held = {};
  list.holding = false;
}

void Hold(std::string_view line) {
  NewListState& list = fileList.newList;
  if (list.heldEntries == kMaxSortEntries) {
    StopHolding();
    Write(line);
    return;
  }
  if (!IsContinuationLine(line)) ++list.heldEntries;
  list.held.emplace_back(line);
}

}  // namespace

void OpenNewList(std::string_view listPath, bool reconciling, bool forSort, PublishSet& set) {
  NewListState& list = fileList.newList;
  DropNewList();
  list.set = &set;
  list.reconciling = reconciling;
  list.holding = forSort;
  if (reconciling && !run.DryRun) StartWorkFile(listPath);
}

void WriteListLine(std::string_view line) {
  NewListState& list = fileList.newList;
  if (list.reconciling && !IsContinuationLine(line)) list.listedNames.insert(NameKey(EntryFileName(line)));
  if (list.holding) Hold(line);
  else Write(line);
}

bool IsInList(std::string_view name) { return fileList.newList.listedNames.contains(NameKey(name)); }

std::string ListDateOf(const DosDateTime& time) {
  return ZeroPad2(time.month) + "-" + ZeroPad2(time.day) + "-" + ZeroPad2(time.year % 100);
}

std::string EntryHead(std::string_view name, std::int32_t size, std::string_view date) {
  // PadRight and PadLeft pad to one more than they are given
  return PadRight(name, static_cast<int>(kNameWidth)) +
         PadLeft(LongText(size), static_cast<int>(kWrittenEntry.sizeWidth) - 1) + " " + std::string(date) + " ";
}

SortOutcome SortNewList(std::string_view listPath, std::int16_t sortType) {
  NewListState& list = fileList.newList;
  if (!list.holding) return TooManyToSort();
  SortedTable table = SortTable(list.held, sortType);
  if (table.outcome == SortOutcome::Sorted && !run.DryRun) {
    if (!list.out) StartWorkFile(listPath);
    WriteSorted(table, list.held, *list.out);
  } else {
    for (const std::string& line : list.held) Write(line);
  }
  list.held = {};
  list.holding = false;
  return table.outcome;
}

void KeepNewList() {
  NewListState& list = fileList.newList;
  if (list.out) list.out->Close();
  list.out.reset();
}

void DropNewList() {
  NewListState& list = fileList.newList;
  list.out.reset();
  list.set = nullptr;
  list.held = {};
  list.heldEntries = 0;
  list.holding = false;
  list.listedNames.clear();
}

}  // namespace zet
