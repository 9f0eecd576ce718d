#pragma once
// Size and DOS time of a plain host file.
#include <string>

#include "platform/dos_file.h"

namespace zet {

/// Error 5 for anything that is not a plain file (a directory included).
FileFacts HostFileFacts(const std::string& hostPath);
/// The same in one look-up of the name (in its held directory, if any),
/// for a file a search could show: a link out of the drives is not there
/// (2).
FileFacts VisibleFileFacts(const std::string& hostPath);

}  // namespace zet
