#pragma once
// FILELST: every area's FILES.LST kept in step with its directories, and
// sorted, as the [FILELST] sections say.
#include <string_view>

#include "frame/program.h"

namespace zet {

/// The keys of [FILELST]: its six switches and AREA.
inline constexpr std::string_view kFileListKeys[] = {"MODLST",  "ADD2LST",  "CHKSIZE", "CHKDATE",
                                                     "SORTLST", "SORTONLY", "AREA"};

/// Entry of the command.
void RunFileListCommand(const Command& command);
/// Every [FILELST] section: switches set, each AREA line walked at once.
void ReadFileListSection();

}  // namespace zet
