#pragma once
// An AREA value as a range of file-area numbers: "*" (every area), one
// number, or two joined by "-" whose upper end may be "*".
#include <cstdint>
#include <string_view>

namespace zet {

struct AreaRange {
  std::int32_t first = 0, last = -1;  ///< nothing when last < first
};

/// "*" stands for `areaCount`; the ends of a range are lowered to it, a
/// single number is not. Parts that are not numbers read as 0.
AreaRange ParseAreaRange(std::string_view value, std::int32_t areaCount);

}  // namespace zet
