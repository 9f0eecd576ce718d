#pragma once
// EXECCMD's turn in the walk: one batch file per area, a directory block
// per area directory, one command line per matching file, then its run.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_file.h"

namespace zet {

/// The loaded area n: its batch file built, run and erased.
void ExecArea(std::int32_t n);
/// Before the files of `dir`: its block in the batch file, counters at 0.
void ExecDirectory(std::string_view dir, const NameSearch& names);
/// One plain file of the directory: the row and the status, and its command
/// line when it is listable and matches the command specification.
void ExecFile(std::string_view dir, std::string_view name);

}  // namespace zet
