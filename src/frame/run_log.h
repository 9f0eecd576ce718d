#pragma once
// The run log ZETERROR.LOG in the current directory: created at start-up,
// closed by the end of the run and by every error exit.
#include <string_view>

namespace zet {

inline constexpr std::string_view kRunLogName = "ZETERROR.LOG";

void OpenRunLog();
void LogLine(std::string_view text);
void CloseRunLog();
bool RunLogIsOpen();
/// The line after a "not found" line: the DOS path and where it leads on
/// the host.
void LogWhere(std::string_view dosPath);

}  // namespace zet
