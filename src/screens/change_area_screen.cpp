#include "screens/change_area_screen.h"

#include "config/init_settings.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "screens/area_rows.h"
#include "screens/area_rules.h"
#include "screens/screen_areas.h"
#include "screens/screen_layout.h"
#include "screens/screen_level.h"
#include "screens/screen_state.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

void WriteLines(TextOut& file, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) file.WriteLine(line);
}

void Progress(std::string_view step) {
  StatusMessage(std::string("■ "_cp) + std::string(step));
  LogLine(" + " + std::string(step));
}

}  // namespace

void VisitScreenArea(ScreenRun& screens, TextOut& screenFile, ScreenArea& area, std::int16_t level) {
  ShowAnalyzingArea(*screens.form, area.number);
  if (ScreenRuleLists(area, level, screens.settings.Private)) WriteAreaLine(screens, screenFile, area);
}

void ShowAnalyzingArea(const ScreenForm& form, int area) {
  std::string text = "Analyzing Area : " + std::to_string(area);
  StatusMessage(std::string("■ "_cp) + text);
  if (form.logEveryArea) LogLine(" + " + text);
  else if (TraceOn()) LogLine("  + " + text);
}

void WriteAreaLine(ScreenRun& screens, TextOut& screenFile, ScreenArea& area) {
  const AreaCounts& counts = ListCounts(screens, area);
  if (area.hasList) {
    DrawAreaRow(area, counts);
    NextAreaRow();
  }
  screens.totals.Files += counts.Files;
  screens.totals.Bytes += counts.Bytes;
  bool marked = screens.form->markers;
  screenFile.WriteLine(AreaLine(screens.settings, {area.number, area.Name(), counts, marked && area.isPrivate,
                                                   marked && area.offLine}));
}

void BuildChangeAreaScreen(ScreenRun& screens, std::string_view levelText, const ScreenAreaVisit& visit) {
  TextOut screenFile;
  CheckDos(screenFile.Create(init.DisplayPath + "dirs" + RemoveChar(levelText, ' ') + ".bbs", Publish::Whole));
  WriteLines(screenFile, HeadLines(screens.settings, {init.BoardName, !init.CreditsOff(), TimeOfDay(), Today()}));
  CountBoardFiles();
  screens.totals = {};
  Progress("Building the screen");
  std::int16_t level = ScreenLevel(levelText);
  PrepareAreaRows();
  for (std::int32_t n = 1; n <= board.AreaCount; ++n) {
    ScreenArea* area = WalkedArea(screens, n);
    if (area == nullptr) continue;
    if (!area->hasList) {
      DrawAreaRow(*area, {});
      NextAreaRow();
    }
    visit(screenFile, *area, level);
  }
  WriteLines(screenFile, TotalsLines(screens.settings, screens.totals));
  Progress("Clearing");
  screenFile.Close();
}

}  // namespace zet
