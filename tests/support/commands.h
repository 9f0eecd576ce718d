#pragma once
// The full edition's command rows, for tests that draw or run one command.
#include <filesystem>
#include <string_view>

#include "frame/program.h"

namespace zet::test {

/// The row of `word`; fails the test when the program has no such command.
const Command& CommandOf(std::string_view word);
/// OptionWord and the running command set as the dispatcher sets them.
void UseCommand(std::string_view word);
/// `word` run in this process as the program runs it, from `dir` with drive
/// C: at dir/c and its ZETFL.CFG: the console, window rows, board and run
/// state as at start-up, the run log opened and closed around it, the
/// current directory and the drive given back after.
void RunCommandIn(const std::filesystem::path& dir, std::string_view word);

}  // namespace zet::test
