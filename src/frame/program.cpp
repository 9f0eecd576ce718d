/*
 * Finds the table row whose word equals the given one exactly, case included; the first match
 * wins, and the returned pointer aims into the caller's table.
 */
#include "frame/program.h"

namespace zet {

const Command* FindCommand(std::span<const Command> commands, std::string_view word) {
  for (const Command& command : commands)
    if (command.word == word) return &command;
  return nullptr;
}

}  // namespace zet
