#include "filelst/area_walk.h"

#include <string>

#include "frame/display.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/area_walk.h"
#include "platform/cp437.h"
#include "tribbs/area_directories.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

void LogArea(std::int32_t n, const CurrentArea& area) {
  LogLine(" + Current Area   : " + IntText(n) + " = " + area.Name.substr(0, 50));
  LogLine("  - Area Path     : " + area.Path.substr(0, 50));
  LogLine("  - Sort Type     : " + IntText(area.SortType));
  LogLine("  - Area List     : " + area.ListPath.substr(0, 50));
}

}  // namespace

void AreaLine(std::string_view value, const AreaWalk& walk, AreaWalkMarks& marks) {
  if (!value.empty()) {
    if (!marks.areasCounted) CountBoardFiles();
    marks.areasCounted = true;
    marks.tick = 1;
    StatusMessage(walk.checkingMessage);
    LogLine(" + Checking the list");
    std::string spec = StripBlanks(value);
    if (!marks.tableStarted) {
      SelectFullScreen();
      RedrawAreaTable(*run.Current);
      StatusLine();
    }
    AreaRange range = ParseAreaSpec(spec);
    MaintainAreas(range.first, range.last, walk);
  }
  marks.tableStarted = true;
}

AreaRange ParseAreaSpec(std::string_view value) {
  return ParseAreaRange(StripBlanks(value), board.AreaCount);
}

void MaintainAreas(std::int32_t first, std::int32_t last, const AreaWalk& walk) {
  auto maintain = [&walk](std::int32_t n, const CurrentArea& area) {
    LogArea(n, area);
    walk.treatArea(n, area);
    ForgetAreaDirectories(area);
    LogLine("  - Done...");
  };
  VisitAreas(first, last, {"■ Analyzing area : "_cp, maintain});
}

void StartAreaRowOfWalk() { StartAreaRowLine(rows.AreaRowShown); }

}  // namespace zet
