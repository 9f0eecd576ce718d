#pragma once
// The driver of MKLIST, LASTUP and HTMLLIST: every section of the command's
// name is read as a script, each key acting when its line is read.
#include <string_view>

namespace zet {

struct ListMaker;
struct ListColumns;
struct ListProgramSettings;

/// Every occurrence of `header` ("[MKLIST]") read and acted on by `maker`,
/// the entries read in the edition's `columns`, with the values the
/// program's list makers carry over; then DELASCII.
void ReadListSection(std::string_view header, const ListMaker& maker, const ListColumns& columns,
                     ListProgramSettings& program);

}  // namespace zet
