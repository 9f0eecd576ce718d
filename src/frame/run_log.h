#pragma once
// The run log ZETERROR.LOG in the current directory: created at start-up,
// closed by the end of the run and by every error exit.
#include <string_view>

namespace zet {

void OpenRunLog();
void LogLine(std::string_view text);
void CloseRunLog();
bool RunLogIsOpen();

}  // namespace zet
