#include "platform/held_directories.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos_path.h"

namespace zet {

HeldDirectoriesState heldDirectories;

HoldDirectories::HoldDirectories(const std::vector<std::string>& dosDirectories)
    : outer_(heldDirectories.held.size()) {
  for (const std::string& directory : dosDirectories) {
    HostPath host = ResolveExisting(directory);
    // A directory that does not resolve or open is skipped; its files still open by full path.
    if (host.error != 0) continue;
    int fd = ::open(host.path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) heldDirectories.held.push_back({std::move(host.path), fd});
  }
}

HoldDirectories::~HoldDirectories() {
  while (heldDirectories.held.size() > outer_) {
    ::close(heldDirectories.held.back().fd);
    heldDirectories.held.pop_back();
  }
}

namespace {

/// The held directory the path lies in, or null; `name` then its name there.
const HeldDirectory* HeldParent(const std::string& hostPath, const char*& name) {
  std::size_t slash = hostPath.rfind('/');
  if (slash != std::string::npos && slash > 0)
    for (const HeldDirectory& dir : heldDirectories.held)
      if (dir.hostPath.size() == slash && hostPath.compare(0, slash, dir.hostPath) == 0) {
        name = hostPath.c_str() + slash + 1;
        return &dir;
      }
  return nullptr;
}

}  // namespace

int OpenHostPath(const std::string& hostPath, int flags) {
  const char* name = nullptr;
  if (const HeldDirectory* dir = HeldParent(hostPath, name)) return ::openat(dir->fd, name, flags);
  return ::open(hostPath.c_str(), flags);
}

int StatHostPath(const std::string& hostPath, struct stat& facts, int flags) {
  const char* name = nullptr;
  const HeldDirectory* dir = HeldParent(hostPath, name);
  if (dir != nullptr) return ::fstatat(dir->fd, name, &facts, flags);
  return ::fstatat(AT_FDCWD, hostPath.c_str(), &facts, flags);
}

}  // namespace zet
