#pragma once
// The lines every page of the site begins with.
#include <string>
#include <string_view>

#include "platform/dos_file.h"

namespace zet {

/// "<HTML>", the program comment, the head with its title.
void WritePageStart(TextOut& page, std::string_view title);
/// "<BODY>", or with BCKGIMG its background image.
std::string BodyLine();

}  // namespace zet
