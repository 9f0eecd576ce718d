#pragma once
#include <string_view>

namespace zet {

/// Runs the command named by `word` (OptionWord already set to it); true
/// when one ran. HELP and ? show the usage text and end the run.
bool Dispatch(std::string_view word);
/// MKLIST, LASTUP, SCREEN, HTMLLIST, FILELST in this order, as far as built.
void RunAll();
/// The DEFAULT list of [INIT], word by word.
void RunDefaultCommands();

}  // namespace zet
