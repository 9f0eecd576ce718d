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

void VisitLogonArea(TextOut& screenFile, int area, std::int16_t level, const DropFileCaller& caller) {
  Trace("User =" + std::to_string(caller.UserNumber) + " file area =" + std::to_string(area));
  // The access byte decides private areas alone: read for them alone, so
  // that a node holding the access file locked holds up no public area.
  const bool isPrivate = board.area.IsPrivate();
  if (isPrivate) ReadAreaAccess(caller.UserNumber, area);
  ShowAnalyzingArea(area);
  const bool mayEnter = isPrivate && (board.AccessByte & 1) != 0;
  if (isPrivate) {
    Trace("    Conf     : Private");
    if (mayEnter) Trace("    Access   : Ok");
  }
  if (LogonRuleLists(board.area, level, mayEnter)) {
    WriteAreaLine(screenFile, area);
    Trace("     Generating screen");
  } else {
    Trace("    Access   : Deny");
  }
}

}  // namespace zet
