#include "frame/dispatch.h"

#include <string>

#include "config/init_settings.h"
#include "filelst/filelst_command.h"
#include "execcmd/exec_command.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/usage.h"
#include "lists/list_driver.h"
#include "screens/screen_maker.h"

namespace zet {

namespace {

struct CommandEntry {
  std::string_view word;
  void (*run)();
};

// The commands this program knows, by option word.
inline constexpr CommandEntry kCommands[] = {
    {"ALL", RunAll},
    {"MKLIST", RunListMaker},
    {"LASTUP", RunListMaker},
    {"HTMLLIST", RunListMaker},
    {"SCREEN", RunScreenMaker},
    {"LOGON", RunScreenMaker},
    {"FILELST", RunFileListCommand},
    {"EXECCMD", RunExecCommand},
};

// The ALL sequence; each word must also be in kCommands.
inline constexpr std::string_view kAllSequence[] = {"MKLIST", "LASTUP", "SCREEN", "HTMLLIST",
                                                    "FILELST"};

const CommandEntry* FindCommand(std::string_view word) {
  for (const CommandEntry& entry : kCommands)
    if (entry.word == word) return &entry;
  return nullptr;
}

}  // namespace

bool Dispatch(std::string_view word) {
  if (word == "HELP" || word == "?") {
    SelectFullScreen();
    ClrScr();
    ShowUsage();
  }
  const CommandEntry* entry = FindCommand(word);
  if (entry == nullptr || word.empty()) return false;
  entry->run();
  return true;
}

void RunAll() {
  for (std::string_view word : kAllSequence) {
    const CommandEntry* entry = FindCommand(word);
    if (entry == nullptr) continue;
    run.OptionWord = std::string(word);
    entry->run();
  }
}

void RunDefaultCommands() {
  std::string& rest = init.DefaultCommands;
  while (!rest.empty()) {
    LogLine("- No Command Line given, Using Default CFG Config");
    LogLine(" - Default startup=" + rest);
    std::string word;
    auto comma = rest.find(',');
    if (comma == std::string::npos) {
      word = rest;
      rest.clear();
    } else {
      word = rest.substr(0, comma);
      rest = rest.substr(comma + 1);
    }
    run.OptionWord = word;
    Dispatch(word);
    ClrScr();
  }
}

}  // namespace zet
