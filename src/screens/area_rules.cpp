#include "screens/area_rules.h"

namespace zet {

bool ScreenRuleLists(const ScreenArea& area, std::int16_t level, bool privateListed) {
  return level >= area.level && (!area.isPrivate || privateListed);
}

bool LogonRuleLists(const ScreenArea& area, std::int16_t level, bool mayEnterPrivate) {
  return area.isPrivate ? mayEnterPrivate : level >= area.level;
}

}  // namespace zet
