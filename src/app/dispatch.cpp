#include "app/dispatch.h"

#include <string>

#include "app/usage.h"
#include "config/init_settings.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_log.h"
#include "frame/run_state.h"

namespace zet {

void RunCommand(const Command& command) {
  run.Current = &command;
  if (command.section.empty()) {
    command.run(command);
    return;
  }
  CommandStart(command);
  command.run(command);
  CommandEnd();
}

bool Dispatch(std::string_view word) {
  const Command* command = FindCommand(run.Program.commands, word);
  if (command == nullptr || word.empty()) return false;
  RunCommand(*command);
  return true;
}

void ShowHelp(const Command&) {
  SelectFullScreen();
  ClrScr();
  ShowUsage(run.OptionWord + " shows the usage text");
}

void RunAll(const Command&) {
  for (std::string_view word : run.Program.allSequence) {
    const Command* command = FindCommand(run.Program.commands, word);
    if (command == nullptr) continue;
    run.OptionWord = std::string(word);
    RunCommand(*command);
  }
}

void RunDefaultCommands() {
  std::string rest = init.DefaultCommands;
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
