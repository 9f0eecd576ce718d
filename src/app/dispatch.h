#pragma once
#include <string_view>

#include "frame/program.h"

namespace zet {

/// Runs a command (OptionWord already set to its word). One that reads
/// sections is framed as every such command is: its banner and the
/// configuration file's line first (CommandStart), the cursor back at its
/// end (CommandEnd).
void RunCommand(const Command& command);
/// Runs the command named by `word` (OptionWord already set to it); true
/// when one ran.
bool Dispatch(std::string_view word);
/// HELP and ?: the usage text on a cleared screen; ends the run.
void ShowHelp(const Command& help);
/// The edition's ALL sequence.
void RunAll(const Command& all);
/// The DEFAULT list of [INIT], word by word.
void RunDefaultCommands();

}  // namespace zet
