#pragma once
// The files a command line names, as DOS paths: drive map, any case.
#include <string>
#include <string_view>
#include <vector>

namespace zet::frontend {

/// Host path of the archive `name`. A name without extension gets the
/// kind's (".ZIP"), but an existing file of that name in any case is reused.
/// With `mustExist` a missing archive is refused.
std::string ArchivePath(std::string_view name, std::string_view extension, bool mustExist);

/// Host paths of the files to pack: DOS wildcards ("DIR\*.*") expanded as
/// DOS does, other names resolved; a name that is missing, or a wildcard
/// that matches nothing, is refused before anything is packed.
std::vector<std::string> InputFiles(const std::vector<std::string>& names);

/// Host path of an existing file named inside an option ("-zFILE", "=FILE").
std::string NamedFile(std::string_view name);

}  // namespace zet::frontend
