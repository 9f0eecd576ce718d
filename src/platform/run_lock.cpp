#include "platform/run_lock.h"

#include "platform/file_lock.h"

namespace zet {

RunLockState runLock;

bool TakeRunLock(const std::function<void()>& waiting) {
  if (runLock.fd.IsOpen()) return false;
  FileLock lock = TakeFileLock(kRunLockName, waiting);
  if (!lock.fd.IsOpen()) return false;
  runLock.fd = std::move(lock.fd);
  return lock.waited;
}

}  // namespace zet
