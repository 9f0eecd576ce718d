#include "lists/area_walk.h"

#include <algorithm>

#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_log.h"
#include "frame/text.h"
#include "lists/area_range.h"
#include "lists/list_commands.h"
#include "lists/list_maker.h"
#include "platform/cp437.h"
#include "platform/run_exit.h"
#include "platform/terminal.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

std::string First50Stripped(std::string_view text) { return StripBlanks(text.substr(0, 50)); }

void LogArea(const ListRun& listRun, std::int32_t n, const CurrentArea& area) {
  LogLine(" + Cur Area   : " + IntText(n) + " = " + area.Name);
  LogLine("  - Path/List : " + First50Stripped(area.Path) + "|" + First50Stripped(area.ListPath));
  if (listRun.maker->logsAreaPage) LogLine("  - Html List     : " + listRun.PageName);
}

void VisitArea(ListRun& listRun, std::int32_t n, const CurrentArea& area) {
  listRun.AreaNumber = n;
  listRun.PageName = "farea" + ZeroPad3(n) + ".htm";
  LogArea(listRun, n, area);
  if (area.IsPrivate() && !listRun.settings.Private) return;
  listRun.NoList = area.ListPath.find(':') == std::string::npos;
  if (listRun.NoList) {
    StartAreaRow(listRun, area);
    LogLine("  - Error         : No FILES.LST found");
  }
  ListArea(listRun, area);
  LogLine("  - Done...");
  ++listRun.counters.AreasListed;
  listRun.FirstAreaDone = true;
}

}  // namespace

void BuildList(ListRun& listRun, const Command& command, std::string_view areas) {
  BuildList(listRun, command, areas,
            {{}, [&listRun](std::int32_t n, const CurrentArea& area) { VisitArea(listRun, n, area); }});
}

void BuildList(const ListRun& listRun, const Command& command, std::string_view areas, const AreaVisitor& visitor) {
  StatusMessage("■ Building the list"_cp);
  LogLine(" + Building the list");
  std::string value = RemoveChar(areas, ' ');
  if (!listRun.FirstAreaDone) {
    SelectFullScreen();
    RedrawAreaTable(command);
  }
  AreaRange range = ParseAreaRange(value, board.AreaCount);
  VisitAreas(range.first, range.last, visitor);
}

void VisitAreas(std::int32_t first, std::int32_t last, const AreaVisitor& visitor) {
  last = std::min(last, board.AreaCount);
  if (visitor.announce.empty()) {
    LoadCurrentAreas(first, last, visitor.visit);
    return;
  }
  for (std::int32_t n = std::max(first, 1); n <= last; ++n) {
    StatusMessage(std::string(visitor.announce) + IntText(n));
    if (CurrentArea area; LoadCurrentArea(n, area)) visitor.visit(n, area);
  }
}

void StartAreaRow(ListRun& listRun, const CurrentArea& area) {
  StartAreaRowLine(listRun.AreaRowShown);
  WriteAreaRow(listRun.AreaNumber, area.Name, 0, 0);
  rows.MainRow = WhereY();
}

void ShowAreaCounts(const FileTally& tally) {
  if (TerminalFrameDue()) WriteAreaCounts(tally.files, tally.bytes);
}

void FinishArea(ListRun& listRun, const FileTally& tally) {
  WriteAreaCounts(tally.files, tally.bytes);
  listRun.totals.files += tally.files;
  listRun.totals.bytes += tally.bytes;
  rows.MainRow = WhereY();
}

// A missing list gives an area without entries, without a word. One that is
// there but cannot be read (another program holds it locked, a directory in
// its place) would look the same in the list: the run log says why.
bool OpenAreaList(const ListRun& listRun, TextIn& list, std::string_view listPath) {
  if (listRun.NoList) return false;
  int error = list.Open(listPath);
  if (error == dos_error::kAccessDenied)
    LogLine("  ! " + StripBlanks(listPath) + " cannot be read (DOS error 5) : listed without entries");
  return error == 0;
}

bool ContinuationShown(const ListSettings& settings, int k) {
  std::int32_t limit = settings.MaxDesc;
  return limit == 0 || k < limit;
}

}  // namespace zet
