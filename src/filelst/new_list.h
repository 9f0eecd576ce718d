#pragma once
// The list an area's pass builds: written beside FILES.LST and renamed over
// it when complete, so that the list under its name is always the old one
// or the new one. While the sort wants its lines and they fit the sort's
// table, they are held for it instead, and written in order at the end. The
// names of its entries answer IsInList as it grows.
#include <functional>
#include <string>
#include <string_view>

#include "filelst/filelst_state.h"
#include "filelst/sort_file_list.h"
#include "platform/dos_file.h"

namespace zet {

/// Starts the new list for `listPath`, to be published with `set`: written
/// when `reconciling` (the maintenance rewrites the list), held for the
/// sort when `forSort`.
void OpenNewList(NewListState& list, std::string_view listPath, bool reconciling, bool forSort, PublishSet& set);
/// One line of the new list; an entry line adds its name.
void WriteListLine(NewListState& list, std::string_view line);
/// Whether an entry line of the list as built so far names the file
/// (blanks removed; DOS names, so case does not matter).
bool IsInList(const NewListState& list, std::string_view name);
/// The MM-DD-YY date a list gives a file of that time stamp.
std::string ListDateOf(const DosDateTime& time);
/// An entry line as far as its description: the name padded to its
/// columns and a blank, the size right-aligned in its columns, a blank, the
/// date and a blank.
std::string EntryHead(std::string_view name, std::int32_t size, std::string_view date);
/// Sorts the held lines by `sortType` into the new list, which a sort
/// that changes the order rewrites also when the maintenance did not.
SortOutcome SortNewList(NewListState& list, std::string_view listPath, std::int16_t sortType);
/// The new list, when one was written, goes to its set.
void KeepNewList(NewListState& list);
/// The new list given up, its work file removed.
void DropNewList(NewListState& list);

}  // namespace zet
