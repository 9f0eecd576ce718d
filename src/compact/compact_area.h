#pragma once
// One area of a compact-edition list: its block head is written for every
// selected area, whatever its list holds; what follows depends on the list.
#include <cstdint>
#include <string_view>

namespace zet {

struct CurrentArea;
struct ListRun;

/// What a compact list writes under an area's head.
enum class CompactBody {
  EveryLine,   ///< MKLIST: every line of the FILES.LST, and the area's foot
  NewEntries,  ///< LASTUP: the new entries with their continuation lines, and the foot
  HeadOnly,    ///< DOWNLD: nothing more
};

/// Visits area `n` of an AREA line's range, the view of its record read,
/// into the open list and body.
void VisitCompactArea(ListRun& listRun, std::int32_t n, const CurrentArea& area, CompactBody body);

}  // namespace zet
