#pragma once
// EXECCMD's turn in the walk: one batch file per area, a directory block
// per area directory, one command line per matching file, then its run.
#include <cstdint>
#include <string_view>

#include "execcmd/exec_run.h"

namespace zet {

/// The loaded area n: its batch file built, run and erased.
void ExecArea(ExecRun& exec, std::int32_t n);
/// Before the files of `dir`: its block in the batch file, counters at 0.
void ExecDirectory(ExecRun& exec, std::string_view dir);
/// One plain file of the directory: the row and the status, and its command
/// line when it is listable and matches the command specification.
void ExecFile(ExecRun& exec, std::string_view name);

}  // namespace zet
