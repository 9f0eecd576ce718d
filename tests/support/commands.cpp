/*
 * Finds a command's row in the full edition's table and points the shared run state at it; an
 * unknown word throws, so Current never becomes null here.
 */
#include "support/commands.h"

#include <stdexcept>
#include <string>

#include "app/edition.h"
#include "frame/run_state.h"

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

}  // namespace zet::test
