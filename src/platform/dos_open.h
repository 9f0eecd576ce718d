#pragma once
// Opening files named by DOS paths: resolution, then the host open under
// the sharing rule, keeping the directory listings up to date.
#include <string_view>

#include "platform/host_file.h"

namespace zet {

/// Through the installed file service.
OpenedFile OpenDosFile(std::string_view dosPath, OpenFor purpose);
/// Creates the file, or empties the existing one of any case (the host's
/// create in place).
OpenedFile CreateDosFile(std::string_view dosPath);

}  // namespace zet
