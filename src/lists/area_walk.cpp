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

void LogArea(std::int32_t n) {
  const CurrentArea& area = board.area;
  LogLine(" + Cur Area   : " + IntText(n) + " = " + area.Name);
  LogLine("  - Path/List : " + First50Stripped(area.Path) + "|" + First50Stripped(area.ListPath));
  if (listMaker.maker->logsAreaPage) LogLine("  - Html List     : " + listMaker.PageName);
}

void VisitArea(std::int32_t n) {
  listMaker.AreaNumber = n;
  listMaker.PageName = "farea" + ZeroPad3(n) + ".htm";
  LogArea(n);
  if (board.area.IsPrivate() && !listMaker.settings.Private) return;
  listMaker.NoList = board.area.ListPath.find(':') == std::string::npos;
  if (listMaker.NoList) {
    StartAreaRow();
    LogLine("  - Error         : No FILES.LST found");
  }
  ListArea();
  LogLine("  - Done...");
  ++listMaker.counters.AreasListed;
  listMaker.FirstAreaDone = true;
}

}  // namespace

void BuildList(const Command& command, std::string_view areas) { BuildList(command, areas, {{}, VisitArea}); }

void BuildList(const Command& command, std::string_view areas, const AreaVisitor& visitor) {
  StatusMessage("■ Building the list"_cp);
  LogLine(" + Building the list");
  std::string value = RemoveChar(areas, ' ');
  if (!listMaker.FirstAreaDone) {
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
    if (LoadCurrentArea(n)) visitor.visit(n);
  }
}

void StartAreaRow() {
  StartAreaRowLine(listMaker.AreaRowShown);
  WriteAreaRow(listMaker.AreaNumber, board.area.Name, 0, 0);
  rows.MainRow = WhereY();
}

void ShowAreaCounts(const FileTally& tally) {
  if (TerminalFrameDue()) WriteAreaCounts(tally.files, tally.bytes);
}

void FinishArea(const FileTally& tally) {
  WriteAreaCounts(tally.files, tally.bytes);
  listMaker.totals.files += tally.files;
  listMaker.totals.bytes += tally.bytes;
  rows.MainRow = WhereY();
}

// A missing list gives an area without entries, without a word. One that is
// there but cannot be read (another program holds it locked, a directory in
// its place) would look the same in the list: the run log says why.
bool OpenAreaList(TextIn& list, std::string_view listPath) {
  if (listMaker.NoList) return false;
  int error = list.Open(listPath);
  if (error == dos_error::kAccessDenied)
    LogLine("  ! " + StripBlanks(listPath) + " cannot be read (DOS error 5) : listed without entries");
  return error == 0;
}

bool ContinuationShown(int k) {
  std::int32_t limit = listMaker.settings.MaxDesc;
  return limit == 0 || k < limit;
}

}  // namespace zet
