/*
 * Loops over write(2) until the block is out: a call broken by a signal is repeated, and a
 * zero-byte write counts as failure.
 */
#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace zet {

bool WriteAll(int fd, const void* data, std::size_t count) {
  const char* bytes = static_cast<const char*>(data);
  while (count > 0) {
    ssize_t written = ::write(fd, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace zet
