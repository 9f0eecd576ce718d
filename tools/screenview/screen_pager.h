#pragma once
// Plays a TriBBS display file on the console model as the board would send
// it to a caller: colours, clearing, pauses.
#include <string_view>

namespace screenview {

/// Shows the file's bytes (CP437, CR LF lines; Ctrl-Z ends the text).
/// Ctrl-C at a pause ends the showing.
void ShowDisplayFile(std::string_view bytes);

}  // namespace screenview
