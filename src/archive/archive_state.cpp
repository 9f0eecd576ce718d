/*
 * Holds the one shared archiving state and the way back to its starting values.
 */
#include "archive/archive_state.h"

namespace zet {

ArchiveState archiving;

void ArchiveState::Reset() {
  batchFile.Close();
  capturing = false;
  freeMemory = AvailableMemoryBytes;
}

}  // namespace zet
