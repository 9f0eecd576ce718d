#pragma once
// Size and DOS time of a plain host file.
#include <string>

#include "platform/dos_file.h"

namespace zet {

/// Error 5 for anything that is not a plain file (a directory included).
FileFacts HostFileFacts(const std::string& hostPath);
/// The facts of a plain file of this size, modified at this time (seconds
/// since the epoch).
FileFacts PlainFileFacts(std::int64_t size, std::int64_t modifiedSeconds);

}  // namespace zet
