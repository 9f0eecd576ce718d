#pragma once
// A small file system of its own for one directory, to fill it: a tmpfs
// mounted in a mount namespace of the test process, which the programs it
// starts share and nothing else sees.
#include <cstddef>
#include <filesystem>

namespace zet::test {

class SmallDisk {
 public:
  /// Mounts a file system of `bytes` (in whole pages) over the directory,
  /// which must exist; Mounted() is false where the system allows no such
  /// mount (no privilege, no namespaces), and the caller skips.
  SmallDisk(const std::filesystem::path& directory, std::size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool Mounted() const { return mounted_; }
  /// Bytes free on it now.
  std::size_t FreeBytes() const;

 private:
  std::filesystem::path directory_;
  bool mounted_ = false;
};

}  // namespace zet::test
