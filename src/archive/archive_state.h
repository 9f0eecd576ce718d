#pragma once
// Process-wide state of the archiving step and of running child programs.
#include <cstdint>

#include "platform/dos_file.h"
#include "platform/process.h"

namespace zet {

struct ArchiveState {
  TextOut batchFile;         ///< "zetcomp.bat" from StartBatch until it is closed
  bool capturing = false;    ///< a child's console output goes into the current window
  /// Free memory as ExecShrunk measures it before starting a child.
  std::int64_t (*freeMemory)() = AvailableMemoryBytes;
  void Reset();
};
extern ArchiveState archiving;

}  // namespace zet
