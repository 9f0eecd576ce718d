#pragma once
// LOGON's choice of areas: the caller's own access to private areas.
#include <cstdint>

#include "platform/dos_file.h"
#include "screens/drop_file.h"
#include "screens/screen_state.h"

namespace zet {

/// The area under the LOGON rule, with its trace lines; its line is written
/// when it is listed.
void VisitLogonArea(ScreenRun& screens, TextOut& screenFile, ScreenArea& area, std::int16_t level,
                    const DropFileCaller& caller);

}  // namespace zet
