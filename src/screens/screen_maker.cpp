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

void BuildCallerScreen() {
  DropFileCaller caller = ReadDropFile();
  // The level comes from outside: it may only name a file of the display directory.
  if (!NamesScreenInDisplayDirectory(caller.LevelText)) {
    LogLine("  ! Seclevel " + ShowControls(caller.LevelText) + " leads out of the display directory : no screen written");
    return;
  }
  BuildChangeAreaScreen(caller.LevelText, [&caller](TextOut& screenFile, ScreenArea& area, std::int16_t level) {
    VisitLogonArea(screenFile, area, level, caller);
  });
}

// SCREEN: every SECLEVEL line makes the screen of its level.
void ScreenOfLevel(const std::string& value) { BuildChangeAreaScreen(value, VisitScreenArea); }

// LOGON: only "@USER@" makes a screen, the caller's from the drop file.
void ScreenOfCaller(const std::string& value) {
  if (value == "@USER@") BuildCallerScreen();
}

void ApplyScreenKey(const std::string& key, const std::string& value,
                    void (*onSecLevel)(const std::string& value)) {
  ScreenSettings& s = screens.settings;
  if (key == "CLRHEAD") s.HeadColour = value;
  if (key == "CLRAREA") s.AreaColour = value;
  if (key == "CLRNAME") s.NameColour = value;
  if (key == "CLRFILE") s.FileColour = value;
  if (key == "CLRBYTE") s.ByteColour = value;
  if (key == "CLRPRVT") s.PrivateColour = value;
  if (key == "PRIVATE") s.Private = screens.form->privateSwitch(value);
  if (key == "SEPARAT") s.Separator = value.empty() ? " " : value.substr(0, 1);
  if (key == "SECLEVEL") onSecLevel(value);
}

}  // namespace

void RunScreenCommand(const Command& command) { ReadScreenSection(command.section, ScreenOfLevel); }

void RunLogonCommand(const Command& command) { ReadScreenSection(command.section, ScreenOfCaller); }

void ReadScreenSection(std::string_view header, void (*onSecLevel)(const std::string& value)) {
  screens.settings = {};
  screens.totals = {};
  ForgetScreenAreas();
  SectionHooks hooks;
  hooks.onLine = [onSecLevel](const ConfigLine& line) { ApplyScreenKey(line.key, line.value, onSecLevel); };
  ReadSections(header, hooks);
  // What the screens read of the board is not kept for the next command.
  ForgetScreenAreas();
  StatusMessage("■ Successfull"_cp);
  LogLine("■ Successfull"_cp);
}

}  // namespace zet
