#pragma once
// Writing a whole block to a host file descriptor.
#include <cstddef>

namespace zet {

/// Writes all bytes, retrying short writes; false when the host refused.
bool WriteAll(int fd, const void* data, std::size_t count);

}  // namespace zet
