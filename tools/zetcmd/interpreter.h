#pragma once
// Running the lines of a batch file or of a /C command line. No line is ever
// handed to a shell: a program line is split into arguments at blanks, and
// each argument reaches the program as written (DOS paths made host paths).
#include <string>
#include <string_view>

namespace zet::cmd {

/// One line; `inBatch` echoes it first while ECHO is on.
void RunLine(std::string_view line, bool inBatch);
void RunBatchFile(const std::string& hostPath);

}  // namespace zet::cmd
