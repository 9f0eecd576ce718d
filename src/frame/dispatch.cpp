/*
 * Finds commands by their word in run.Program and runs them: a single one, the program's whole
 * sequence, or the configured default list. The latter two set run.OptionWord before each command;
 * Dispatch leaves that to its caller.
 */
#include "frame/dispatch.h"

#include <string>

#include "config/init_settings.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/usage.h"

namespace zet {

namespace {

const Command* FindCommand(std::string_view word) {
  // The comparison is exact, case included, and the first match wins.
  for (const Command& command : run.Program.commands)
    if (command.word == word) return &command;
  return nullptr;
}

}  // namespace

bool Dispatch(std::string_view word) {
  const Command* command = FindCommand(word);
  if (command == nullptr || word.empty()) return false;
  command->run();
  return true;
}

void ShowHelp() {
  SelectFullScreen();
  ClrScr();
  ShowUsage();
}

void RunAll() {
  for (std::string_view word : run.Program.allSequence) {
    const Command* command = FindCommand(word);
    if (command == nullptr) continue;
    run.OptionWord = std::string(word);
    command->run();
  }
}

void RunDefaultCommands() {
  // A reference, so the setting itself is used up: "MKLIST,LASTUP" is cut to "LASTUP" before
  // MKLIST runs, and is empty when the loop ends. Unknown words are passed over, as Dispatch's
  // result is not used.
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
