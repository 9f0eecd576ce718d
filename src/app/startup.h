#pragma once
#include <string>
#include <vector>

#include "frame/program.h"

namespace zet {

/// MAKEDIZ: the program's own FILE_ID.DIZ; ends the run.
[[noreturn]] void WriteOwnDescription(const Command& makediz);
/// ERRORS: the exit codes and what they mean; ends the run.
[[noreturn]] void ListExitCodes(const Command& errors);
/// The whole run for the command-line words after the program's name;
/// returns the exit code. `programPath` is the program as started (argv[0]).
int RunProgram(const std::string& programPath, const std::vector<std::string>& words);

}  // namespace zet
