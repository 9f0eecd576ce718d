#include "platform/read_at.h"

#include <unistd.h>

#include <cerrno>

namespace zet {

std::int64_t ReadAt(int fd, void* buffer, std::size_t count, std::int64_t offset) {
  char* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t got = ::pread(fd, bytes + done, count - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<std::int64_t>(done);
}

}  // namespace zet
