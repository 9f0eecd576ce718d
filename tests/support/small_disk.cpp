#include "support/small_disk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <string>

namespace zet::test {

SmallDisk::SmallDisk(const std::filesystem::path& directory, std::size_t bytes) : directory_(directory) {
  // Mounts made here stay out of the system's own mount table.
  if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
  std::string options = "size=" + std::to_string(bytes);
  mounted_ = ::mount("tmpfs", directory.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted_) ::umount2(directory_.c_str(), MNT_DETACH);
}

std::size_t SmallDisk::FreeBytes() const {
  struct statvfs facts {};
  if (::statvfs(directory_.c_str(), &facts) != 0) return 0;
  return facts.f_bavail * facts.f_frsize;
}

}  // namespace zet::test
