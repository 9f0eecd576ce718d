#pragma once
// The directories that hold an area's files: its Path, then its ten extra
// directories, and the search of a file name through them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tribbs/board_data.h"

namespace zet {

/// Path, then ExtraDir 1 to 10, in that order, each with every blank and
/// NUL removed; an empty one is no directory and is left out.
std::vector<std::string> AreaDirectories(const CurrentArea& area);
/// The directory and the name joined by one backslash; board paths often
/// end in one already.
std::string InDirectory(std::string_view directory, std::string_view name);
/// The name in each of the area's directories in turn; the last location
/// for which `exists` holds is where the file lies, so a file kept in
/// several directories is taken from the last of them.
std::optional<std::string> FindInAreaDirectories(const CurrentArea& area, std::string_view name,
                                                 bool (*exists)(std::string_view location));

}  // namespace zet
