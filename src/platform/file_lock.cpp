#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/clock.h"

namespace zet {

namespace {
inline constexpr int kRetryMs = 50;
}

FileLock TakeFileLock(const std::string& hostPath, const std::function<void()>& waiting) {
  FileLock lock;
  constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
  UniqueFd fd(::open(hostPath.c_str(), O_RDWR | O_CREAT | kFlags, 0666));
  // Made by another user's run: a local flock needs no right to write.
  if (!fd.IsOpen() && errno == EACCES) fd = UniqueFd(::open(hostPath.c_str(), O_RDONLY | kFlags));
  struct stat facts {};
  if (!fd.IsOpen()) {
    lock.error = errno;
    lock.notPlain = errno == ELOOP || errno == EISDIR || errno == ENXIO;
    return lock;
  }
  if (::fstat(fd.Get(), &facts) != 0 || !S_ISREG(facts.st_mode)) {
    lock.error = EISDIR;
    lock.notPlain = true;
    return lock;
  }
  while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      lock.error = errno;
      return lock;
    }
    if (!lock.waited) waiting();
    lock.waited = true;
    WaitMilliseconds(kRetryMs);
  }
  lock.fd = std::move(fd);
  return lock;
}

}  // namespace zet
