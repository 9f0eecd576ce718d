#pragma once
// EXECCMD's turn in the walk: one batch file per area, a directory block
// per area directory, one command line per matching file, then its run.
#include <cstdint>
#include <string_view>

#include "execcmd/exec_run.h"
#include "tribbs/board_data.h"

namespace zet {

/// Area n as the walk read it: its batch file built, run and erased.
void ExecArea(ExecRun& exec, std::int32_t n, const CurrentArea& area);
/// Before the files of `dir`: its block in the batch file, counters at 0.
void ExecDirectory(ExecRun& exec, std::string_view dir);
/// One plain file of the directory: the row (of the area named `areaName`)
/// and the status, and its command line when it is listable and matches the
/// command specification.
void ExecFile(ExecRun& exec, std::string_view areaName, std::string_view name);

}  // namespace zet
