#pragma once
// EXECCMD: the operator's command run for every matching file of the areas
// named in the [EXECCMD] sections.
#include <string_view>

#include "frame/program.h"

namespace zet {

/// The keys of [EXECCMD].
inline constexpr std::string_view kExecKeys[] = {"EXECFCMD", "AREA"};

void RunExecCommand(const Command& command);
/// Every [EXECCMD] section: EXECFCMD sets the command specification, each AREA line
/// walks its areas with the command specification in force.
void ReadExecSection();

}  // namespace zet
