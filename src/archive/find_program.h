#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zet {

/// The program file `name` ("PKZIP.EXE") as a batch line names it: ".\"
/// and the name when it lies in the current directory, else its full host
/// path from the first directory of the host PATH that holds it, else from
/// the program's own front-end folder; empty when it is nowhere. Names match
/// case-insensitively; only files that may be executed count.
std::string FindProgram(std::string_view name);
/// The host path of `name` in the first of the host `directories` that
/// holds it, else in the front-end folder; empty when it is nowhere.
std::string FindProgramIn(const std::vector<std::string>& directories, std::string_view name);

/// Where FindProgram looks, for the line after a "not found in path".
std::string SearchedForPrograms();

/// The program's own front-end folder (host path): "frontends" beside its
/// executable, or "lib/zetfl/frontends" beside the executable's "bin"
/// directory when only that exists; empty when the system cannot tell where
/// the executable is.
std::string FrontEndFolder();

}  // namespace zet
