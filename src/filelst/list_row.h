#pragma once
// The area's row of MainWindow under FILELST: number and name, then the
// counts added, deleted from disk and from list, size and date changed.
#include <cstdint>
#include <string_view>

namespace zet {

struct ReconcileCounts;

/// A new row for area n with the counts as they stand.
void StartListRow(std::int32_t n, std::string_view name, const ReconcileCounts& counts);
/// Rewrites the counts of the area's row.
void ShowListCounts(const ReconcileCounts& counts);

}  // namespace zet
