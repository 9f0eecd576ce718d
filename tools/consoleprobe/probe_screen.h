#pragma once
// The screen the console probe draws; the terminal test draws the same one
// on its own console model and compares.
#include <string>

#include "app/edition.h"
#include "config/config_reader.h"
#include "frame/console.h"
#include "frame/display.h"
#include "platform/cp437.h"

namespace zet::probe {

inline constexpr std::string_view kLongConfigValue = "C:\\TRIBBS\\LISTS\\ALLFILE\\MASTER\\FILES.TXT";

inline void DrawProbeScreen() {
  SelectFullScreen();
  ClrScr();
  ShowBanner(*FindCommand(kFullEdition.program.commands, "MKLIST"));
  HideCursor();
  for (int i = 1; i <= 15; ++i) StatusMessage(std::string("■ Status message "_cp) + std::to_string(i));
  ConfigLine line{"LISTFILE", std::string(kLongConfigValue)};
  ConfigEcho(line);
  SelectFullScreen();
}

}  // namespace zet::probe
