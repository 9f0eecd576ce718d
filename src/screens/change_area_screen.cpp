#include "screens/change_area_screen.h"

#include "config/init_settings.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/entry_tally.h"
#include "lists/list_settings.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/terminal.h"
#include "screens/area_rows.h"
#include "screens/area_rules.h"
#include "screens/screen_layout.h"
#include "screens/screen_level.h"
#include "screens/screen_state.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

bool HasList(const CurrentArea& area) { return area.ListPath.find(':') != std::string::npos; }

void WriteLines(TextOut& file, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) file.WriteLine(line);
}

void Progress(std::string_view step) {
  StatusMessage(std::string("■ "_cp) + std::string(step));
  LogLine(" + " + std::string(step));
}

AreaCounts CountList(int area) {
  AreaCounts counts;
  const std::string& listPath = board.area.ListPath;
  TextIn list;
  // One open: a list that cannot be opened is an area without entries.
  if (!HasList(board.area) || list.Open(listPath) != 0) return counts;
  for (auto lines = list.NextLines(); !lines.empty(); lines = list.NextLines()) {
    TallyEntries(lines, listProgram.Columns, counts.Files, counts.Bytes);
    // Shown when a frame would show it; WriteAreaLine draws the final row.
    if (TerminalFrameDue()) DrawAreaRow(area, counts);
  }
  list.Close();
  return counts;
}

}  // namespace

void VisitScreenArea(TextOut& screenFile, int area, std::int16_t level) {
  ShowAnalyzingArea(area);
  if (ScreenRuleLists(board.area, level, screens.settings.PrivateFlag)) WriteAreaLine(screenFile, area);
}

void ShowAnalyzingArea(int area) {
  std::string text = "Analyzing Area : " + std::to_string(area);
  StatusMessage(std::string("■ "_cp) + text);
  if (screens.form->logEveryArea) LogLine(" + " + text);
  else if (TraceOn()) LogLine("  + " + text);
}

void WriteAreaLine(TextOut& screenFile, int area) {
  AreaCounts counts = CountList(area);
  if (HasList(board.area)) {
    DrawAreaRow(area, counts);
    NextAreaRow();
  }
  screens.totals.Files += counts.Files;
  screens.totals.Bytes += counts.Bytes;
  const CurrentArea& a = board.area;
  bool marked = screens.form->markers;
  screenFile.WriteLine(
      AreaLine(screens.settings, {area, a.Name, counts, marked && a.IsPrivate(), marked && a.IsOffLine()}));
}

void BuildChangeAreaScreen(std::string_view levelText, const ScreenAreaVisit& visit) {
  TextOut screenFile;
  CheckDos(screenFile.Create(init.DisplayPath + "dirs" + RemoveChar(levelText, ' ') + ".bbs", Publish::Whole));
  WriteLines(screenFile, HeadLines(screens.settings, {init.BoardName, !init.CreditsOff(), TimeOfDay(), Today()}));
  CountBoardFiles();
  screens.totals = {};
  Progress("Building the screen");
  std::int16_t level = ScreenLevel(levelText);
  PrepareAreaRows();
  for (int area = 1; area <= board.AreaCount; ++area) {
    if (!LoadCurrentArea(area)) continue;
    if (!HasList(board.area)) {
      DrawAreaRow(area, {});
      NextAreaRow();
    }
    visit(screenFile, area, level);
  }
  WriteLines(screenFile, TotalsLines(screens.settings, screens.totals));
  Progress("Clearing");
  screenFile.Close();
}

}  // namespace zet
