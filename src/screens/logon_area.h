#pragma once
// LOGON's choice of areas: the caller's own access to private areas.
#include <cstdint>

#include "platform/dos_file.h"
#include "screens/drop_file.h"

namespace zet {

/// The current area under the LOGON rule, with its trace lines; its line is
/// written when it is listed.
void VisitLogonArea(TextOut& screenFile, int area, std::int16_t level, const DropFileCaller& caller);

}  // namespace zet
