#pragma once
// Size and DOS time of a plain host file.
#include <string>

#include "platform/dos_file.h"

namespace zet {

/// Error 5 for anything that is not a plain file (a directory included).
FileFacts HostFileFacts(const std::string& hostPath);
/// The same of an open file.
FileFacts OpenFileFacts(int fd);

}  // namespace zet
