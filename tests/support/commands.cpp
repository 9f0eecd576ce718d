#include "support/commands.h"

#include <stdexcept>
#include <string>

#include "app/dispatch.h"
#include "app/edition.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "platform/dos_path.h"
#include "platform/environment.h"
#include "tribbs/board_data.h"

namespace zet::test {

const Command& CommandOf(std::string_view word) {
  const Command* command = FindCommand(kFullEdition.program.commands, word);
  if (command == nullptr) throw std::invalid_argument("no command " + std::string(word));
  return *command;
}

void UseCommand(std::string_view word) {
  run.OptionWord = std::string(word);
  run.Current = &CommandOf(word);
}

void RunCommandIn(const std::filesystem::path& dir, std::string_view word) {
  std::filesystem::path saved = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  SetEnvironment("ZETFL_DRIVE_C", (dir / "c").string());
  ForgetDirectoryListings();
  console.Reset();
  rows.Reset();
  board.Reset();
  board.BbsPath = "C:\\TRIBBS\\";
  run.Reset();
  UseCommand(word);
  run.ConfigFileName = "ZETFL.CFG";
  OpenRunLog();
  RunCommand(*run.Current);
  CloseRunLog();
  SetEnvironment("ZETFL_DRIVE_C", "");
  std::filesystem::current_path(saved);
}

}  // namespace zet::test
