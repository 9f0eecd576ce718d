#include "screens/area_rules.h"

namespace zet {

bool ScreenRuleLists(const CurrentArea& area, std::int16_t level, bool privateListed) {
  return level >= area.Level && (!area.IsPrivate() || privateListed);
}

bool LogonRuleLists(const CurrentArea& area, std::int16_t level, bool mayEnterPrivate) {
  return area.IsPrivate() ? mayEnterPrivate : level >= area.Level;
}

}  // namespace zet
