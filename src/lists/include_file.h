#pragma once
#include <string_view>

#include "platform/dos_file.h"

namespace zet {

/// Copies every line of the file `name`, in order, to the end of `into`.
/// Nothing for an empty name; a named file that is gone by now ends the run
/// with exit code 3.
void IncludeFile(TextOut& into, std::string_view name);

}  // namespace zet
