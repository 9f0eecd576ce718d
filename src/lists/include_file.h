#pragma once
#include <string_view>

#include "platform/dos_file.h"

namespace zet {

/// How the lines go in: as they are, or in UTF-8, each byte as the screen
/// shows it (a web page with CHARSET=UTF-8).
enum class IncludedText { AsWritten, Utf8 };

/// Copies every line of the file `name`, in order, to the end of `into`.
/// Nothing for an empty name; a named file that is gone by now ends the run
/// with exit code 3.
void IncludeFile(TextOut& into, std::string_view name, IncludedText form = IncludedText::AsWritten);

}  // namespace zet
