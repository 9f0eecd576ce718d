#pragma once
// The list makers of the compact edition, MKLIST, LASTUP and DOWNLD: the
// list header and table of contents go straight into the list file, the area
// blocks into the body file "tmplist.tmp", appended to the list line by line
// when the section ends.
#include <string_view>

#include "frame/program.h"
#include "lists/list_columns.h"
#include "lists/list_settings.h"

namespace zet {

/// The keys of the compact edition's list-maker sections.
inline constexpr std::string_view kCompactListKeys[] = {"LISTFILE", "ADDFILE", "ARCCMD", "ARCDIZ", "ARCCMT",
                                                        "ADDSUM",   "PRIVATE", "DATE",   "AREA"};

inline constexpr std::string_view kCompactBody = "tmplist.tmp";

/// MKLIST, LASTUP and DOWNLD, the entries read in the edition's `columns`,
/// with the values the program's list makers carry over.
void RunCompactMasterList(const Command& command, const ListColumns& columns, ListProgramSettings& program);
void RunCompactNewList(const Command& command, const ListColumns& columns, ListProgramSettings& program);
void RunDownloadList(const Command& command, const ListColumns& columns, ListProgramSettings& program);

}  // namespace zet
