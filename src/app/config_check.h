#pragma once
// --check: the configuration read as the commands would read it, and every
// mistake an operator can fix reported with its line; nothing is written.
#include <string>

namespace zet {

/// Writes the report on standard output; 0 when nothing was found, else 1.
int CheckConfiguration(const std::string& configFileName);

}  // namespace zet
