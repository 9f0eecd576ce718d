/*
 * Turns the text of an AREA value into the two ends of a range.
 */
#include "lists/area_range.h"

#include <algorithm>

#include "frame/text.h"

namespace zet {

AreaRange ParseAreaRange(std::string_view value, std::int32_t areaCount) {
  if (value == "*") return {1, areaCount};
  auto dash = value.find('-');
  if (dash == std::string_view::npos) {
    std::int32_t only = NumberOrZero(value);
    return {only, only};
  }
  std::string_view upper = value.substr(dash + 1);
  std::int32_t first = NumberOrZero(value.substr(0, dash));
  std::int32_t last = upper == "*" ? areaCount : NumberOrZero(upper);
  // With 40 areas "5-90" gives 5 to 40 and "3-*" gives 3 to 40, while a lone "50" stays 50 and
  // VisitAreas then skips it.
  return {std::min(first, areaCount), std::min(last, areaCount)};
}

}  // namespace zet
