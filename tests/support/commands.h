#pragma once
// The full edition's command rows, for tests that draw or run one command.
#include <string_view>

#include "frame/program.h"

namespace zet::test {

/// The row of `word`; fails the test when the program has no such command.
const Command& CommandOf(std::string_view word);
/// OptionWord and the running command set as the dispatcher sets them.
void UseCommand(std::string_view word);

}  // namespace zet::test
