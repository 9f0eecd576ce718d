#pragma once
// One area's FILES.LST brought in step with the area's directories.
#include <optional>
#include <string>
#include <string_view>

namespace zet {

/// Where a listed file lies: the last of the area's directories that holds
/// it; nothing for a name that is not a valid DOS name.
std::optional<std::string> FindOnDisk(std::string_view name);

/// For the area loaded by the walk, with the switches in force.
void ReconcileList();

}  // namespace zet
