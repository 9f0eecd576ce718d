#pragma once
// Runs that share a current directory take turns: their run log and work
// files (HEADLIST.TMP, zetcomp.bat, ...) have fixed names there. A run holds
// the lock file beside the run log (TakeFileLock) until it ends.
#include <functional>

#include "platform/host_file.h"

namespace zet {

inline constexpr const char* kRunLockName = ".zetfl.lock";

struct RunLockState {
  UniqueFd fd;
  void Reset() { *this = RunLockState{}; }
};
extern RunLockState runLock;

/// Takes the lock of the current directory; when another run holds it,
/// calls `waiting` once, then waits (a stop signal ends the wait). True
/// when it had to wait. Where no lock file can be made the run goes on
/// without one: its run log's creation reports the directory.
bool TakeRunLock(const std::function<void()>& waiting);

}  // namespace zet
