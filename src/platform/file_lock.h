#pragma once
// An exclusive flock on a lock file, for runs that must take turns. The lock
// goes with the descriptor: when the holder closes it or ends, however it
// ends. The lock file itself stays: an unlinked lock file could be locked by
// two runs at once, one on the old file and one on a new one.
#include <functional>
#include <string>

#include "platform/host_file.h"

namespace zet {

struct FileLock {
  UniqueFd fd;      ///< open while the lock is held
  int error = 0;    ///< the host's errno when it could not be taken
  bool notPlain = false;  ///< something else than a plain file lies at the name
  bool waited = false;    ///< another process held it first
};

/// Opens (making it when missing) and locks the lock file; when another
/// process holds the lock, calls `waiting` once, then waits for it (a stop
/// signal ends the wait). Never through a symbolic link, and never on a
/// pipe or a device planted at the name. Not inherited by child programs.
FileLock TakeFileLock(const std::string& hostPath, const std::function<void()>& waiting);

}  // namespace zet
