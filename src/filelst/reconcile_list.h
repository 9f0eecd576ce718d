#pragma once
// One area's FILES.LST brought in step with the area's directories.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tribbs/area_directories.h"

namespace zet {

/// Where a listed file lies, and its size and date: the last of the area's
/// `directories` (AreaDirectories) that holds it, as a file that can be opened (one locked by
/// another program is not there); nothing for a name that is not a valid
/// DOS name.
std::optional<FoundInArea> FindOnDisk(std::string_view name, const std::vector<std::string>& directories);

/// For the area loaded by the walk, with the switches in force.
void ReconcileList();

}  // namespace zet
