#include "screens/logon_area.h"

#include <string>

#include "frame/run_log.h"
#include "frame/run_state.h"
#include "screens/area_rules.h"
#include "screens/change_area_screen.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

void Trace(const std::string& line) {
  if (TraceOn()) LogLine(line);
}

}  // namespace

void VisitLogonArea(ScreenRun& screens, TextOut& screenFile, ScreenArea& area, std::int16_t level,
                    const DropFileCaller& caller) {
  Trace("User =" + std::to_string(caller.UserNumber) + " file area =" + std::to_string(area.number));
  // The access byte decides private areas alone: read for them alone, so
  // that a node holding the access file locked holds up no public area.
  if (area.isPrivate) ReadAreaAccess(caller.UserNumber, area.number);
  ShowAnalyzingArea(*screens.form, area.number);
  const bool mayEnter = area.isPrivate && (board.AccessByte & 1) != 0;
  if (area.isPrivate) {
    Trace("    Conf     : Private");
    if (mayEnter) Trace("    Access   : Ok");
  }
  if (LogonRuleLists(area, level, mayEnter)) {
    WriteAreaLine(screens, screenFile, area);
    Trace("     Generating screen");
  } else {
    Trace("    Access   : Deny");
  }
}

}  // namespace zet
