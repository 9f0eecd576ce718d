#include "platform/freed_memory.h"

#include <malloc.h>

namespace zet {

namespace {
/// Requests below this come from the heap, not from a mapping of their own.
inline constexpr int kMappedFrom = 4 * 1024 * 1024;
/// Free memory at the top of the heap kept up to this.
inline constexpr int kKeptFree = 8 * 1024 * 1024;
}  // namespace

void KeepFreedMemory() {
  ::mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  ::mallopt(M_TRIM_THRESHOLD, kKeptFree);
}

}  // namespace zet
