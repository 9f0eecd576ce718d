#pragma once
// The list being rebuilt: written beside FILES.LST and renamed over it when
// complete, so that the list under its name is always the old one or the
// new one. The names of its entries answer IsInList as it grows.
#include <string>
#include <string_view>

#include "platform/dos_file.h"

namespace zet {

/// Starts the new list for `listPath`.
void OpenNewList(std::string_view listPath);
/// One line of the new list; an entry line adds its name.
void WriteListLine(std::string_view line);
/// Whether an entry line of the list as built so far names the file
/// (blanks removed; DOS names, so case does not matter).
bool IsInList(std::string_view name);
/// The MM-DD-YY date a list gives a file of that time stamp.
std::string ListDateOf(const DosDateTime& time);
/// The new list replaces the old one.
void PublishNewList();

}  // namespace zet
