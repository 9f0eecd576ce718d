#pragma once
// FILELST: every area's FILES.LST kept in step with its directories, and
// sorted, as the [FILELST] sections say.
#include "frame/program.h"

namespace zet {

/// Entry of the command.
void RunFileListCommand(const Command& command);
/// Every [FILELST] section: switches set, each AREA line walked at once.
void ReadFileListSection();

}  // namespace zet
