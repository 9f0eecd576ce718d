#pragma once
// The batch file "zetcomp.bat": the one way the program runs other programs.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_file.h"

namespace zet {

inline constexpr std::string_view kDescriptionFile = "FILE_ID.DIZ";

/// Creates "zetcomp.bat" in the current directory into `batch` with its two
/// head lines; the caller writes its command lines.
void StartBatch(TextOut& batch);
/// Copies the file line by line into "FILE_ID.DIZ" in the current directory.
void CopyDescription(std::string_view name);
/// Closes the batch file and runs it through the command interpreter in the
/// "Dos Execution" window, then erases it; the screen looks as before after.
/// The result is ExecInWindow's; a stop signal that came meanwhile ends the
/// run once the batch file is gone.
std::uint16_t RunBatch(TextOut& batch);

/// COMSPEC, or the program's own interpreter zetcmd beside it.
std::string CommandInterpreter();

}  // namespace zet
