#pragma once
// Reading a block of a host file descriptor at an offset.
#include <cstddef>
#include <cstdint>

namespace zet {

/// Reads up to `count` bytes at `offset`, retrying short reads: fewer only
/// at the end of the file; -1 when the host refused (errno says why).
std::int64_t ReadAt(int fd, void* buffer, std::size_t count, std::int64_t offset);

}  // namespace zet
