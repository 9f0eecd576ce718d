#pragma once
// One run of EXECCMD: what its sections set, and where its walk is.
#include <cstdint>

#include "execcmd/command_spec.h"
#include "filelst/area_walk.h"
#include "platform/dos_file.h"

namespace zet {

struct ExecRun {
  CommandSpec spec;            ///< from its EXECFCMD line to the end of the command
  AreaWalkMarks walk;          ///< of its AREA lines
  TextOut batch;               ///< the area's batch file while it is written
  std::int32_t area = 0;       ///< the area being searched
  std::int32_t rowArea = 0;    ///< the area whose MainWindow row was drawn last; 0 none
  std::int32_t seen = 0, matched = 0;  ///< files of the directory being searched
};

}  // namespace zet
