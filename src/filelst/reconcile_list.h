#pragma once
// One area's FILES.LST brought in step with the area's directories.
namespace zet {

/// For the area loaded by the walk, with the switches in force.
void ReconcileList();

}  // namespace zet
