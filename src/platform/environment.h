#pragma once
// Process facts: environment variables, the program's own file.
#include <string>
#include <string_view>

namespace zet {

/// Value of an environment variable; empty when unset.
std::string GetEnvironment(std::string_view name);
/// Directory of the running executable, symbolic links resolved (host path).
std::string OwnHostDirectory();
/// The program's own file name from the command line: no directory, no
/// extension.
std::string OwnProgramName(std::string_view argv0);

}  // namespace zet
