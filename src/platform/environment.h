#pragma once
// Process facts: environment variables, the program's own file.
#include <string>
#include <string_view>

namespace zet {

/// Value of an environment variable; empty when unset.
std::string GetEnvironment(std::string_view name);
/// Sets an environment variable for this process and its children; an empty
/// value removes it, as "SET NAME=" does.
void SetEnvironment(std::string_view name, std::string_view value);
/// Directory of the running executable, symbolic links resolved (host path);
/// empty when the system cannot tell.
std::string OwnHostDirectory();
/// The program's own file name from the command line: no directory, no
/// extension.
std::string OwnProgramName(std::string_view argv0);

}  // namespace zet
