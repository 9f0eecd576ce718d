#pragma once
// --served-dirs: the host directories the file links of the [HTMLLIST]
// sections point into, as nginx locations that serve those files and
// nothing else of the board; nothing is written, not even the run log.
#include <string>

namespace zet {

/// Writes the locations on standard output; 0 when every linked directory
/// could be given one, else 1 (each one missing is a comment saying why).
int PrintServedDirectories(const std::string& configFileName);

}  // namespace zet
