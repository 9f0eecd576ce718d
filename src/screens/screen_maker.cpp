#include "screens/screen_maker.h"

#include <string>

#include "config/config_reader.h"
#include "frame/display.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "screens/change_area_screen.h"
#include "screens/drop_file.h"
#include "screens/logon_area.h"
#include "screens/screen_areas.h"
#include "screens/screen_state.h"

namespace zet {

namespace {

void BuildCallerScreen(ScreenRun& screens) {
  DropFileCaller caller = ReadDropFile();
  // The level comes from outside: it may only name a file of the display directory.
  if (!NamesScreenInDisplayDirectory(caller.LevelText)) {
    LogLine("  ! Seclevel " + ShowControls(caller.LevelText) + " leads out of the display directory : no screen written");
    return;
  }
  BuildChangeAreaScreen(screens, caller.LevelText, [&](TextOut& screenFile, ScreenArea& area, std::int16_t level) {
    VisitLogonArea(screens, screenFile, area, level, caller);
  });
}

// SCREEN: every SECLEVEL line makes the screen of its level.
void ScreenOfLevel(ScreenRun& screens, const std::string& value) {
  BuildChangeAreaScreen(screens, value, [&screens](TextOut& screenFile, ScreenArea& area, std::int16_t level) {
    VisitScreenArea(screens, screenFile, area, level);
  });
}

// LOGON: only "@USER@" makes a screen, the caller's from the drop file.
void ScreenOfCaller(ScreenRun& screens, const std::string& value) {
  if (value == "@USER@") BuildCallerScreen(screens);
}

// What a SECLEVEL line's value makes in the run.
using SecLevelStep = void (*)(ScreenRun& screens, const std::string& value);

void ApplyScreenKey(ScreenRun& screens, const std::string& key, const std::string& value, SecLevelStep onSecLevel) {
  ScreenSettings& s = screens.settings;
  if (key == "CLRHEAD") s.HeadColour = value;
  if (key == "CLRAREA") s.AreaColour = value;
  if (key == "CLRNAME") s.NameColour = value;
  if (key == "CLRFILE") s.FileColour = value;
  if (key == "CLRBYTE") s.ByteColour = value;
  if (key == "CLRPRVT") s.PrivateColour = value;
  if (key == "PRIVATE") s.Private = screens.form->privateSwitch(value);
  if (key == "SEPARAT") s.Separator = value.empty() ? " " : value.substr(0, 1);
  if (key == "SECLEVEL") onSecLevel(screens, value);
}

// Every occurrence of `header` read into a run of its own: what the screens
// read of the board is not kept for the next command.
void ReadScreenSection(std::string_view header, const ScreenForm& form, const ListColumns& columns,
                       SecLevelStep onSecLevel) {
  ScreenRun screens;
  screens.form = &form;
  screens.columns = columns;
  SectionHooks hooks;
  hooks.onLine = [&screens, onSecLevel](const ConfigLine& line) {
    ApplyScreenKey(screens, line.key, line.value, onSecLevel);
  };
  ReadSections(header, hooks);
  StatusMessage("■ Successfull"_cp);
  LogLine("■ Successfull"_cp);
}

}  // namespace

void RunScreenCommand(const Command& command, const ScreenForm& form, const ListColumns& columns) {
  ReadScreenSection(command.section, form, columns, ScreenOfLevel);
}

void RunLogonCommand(const Command& command, const ScreenForm& form, const ListColumns& columns) {
  ReadScreenSection(command.section, form, columns, ScreenOfCaller);
}

}  // namespace zet
