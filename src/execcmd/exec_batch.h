#pragma once
// What EXECCMD writes into an area's batch file besides the command lines:
// a block that changes into each directory, and a tail that changes back to
// the program's own directory.
#include <string>
#include <string_view>

#include "platform/dos_file.h"

namespace zet {

/// The six lines for directory `dir` (blanks and NULs already removed):
/// echoes, the drive change and the CD into it.
void WriteDirectoryBlock(TextOut& batch, std::string_view dir);
/// The drive of `ownDirectory` and "CD " + the rest without its final "\".
void WriteBatchTail(TextOut& batch, std::string_view ownDirectory);
/// The running program's directory as a DOS path (Z: outside every mapped
/// drive).
std::string ProgramDosDirectory();

}  // namespace zet
