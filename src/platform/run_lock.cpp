#include "platform/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "platform/clock.h"

namespace zet {

RunLockState runLock;

namespace {
inline constexpr int kRetryMs = 50;
}

bool TakeRunLock(const std::function<void()>& waiting) {
  if (runLock.fd.IsOpen()) return false;
  // Not inherited: an archiver left running must not hold the next run back.
  UniqueFd fd(::open(kRunLockName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0666));
  if (!fd.IsOpen()) return false;
  bool waited = false;
  while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (!waited) waiting();
    waited = true;
    WaitMilliseconds(kRetryMs);
  }
  runLock.fd = std::move(fd);
  return waited;
}

}  // namespace zet
