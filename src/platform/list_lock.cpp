#include "platform/list_lock.h"

#include <cerrno>

#include "platform/directory_cache.h"
#include "platform/dos_file.h"
#include "platform/dos_name.h"
#include "platform/dos_path.h"
#include "platform/run_exit.h"

namespace zet {

namespace {
constexpr std::string_view kLockEnd = ".lock";
}

bool IsLockFileName(std::string_view hostName) {
  return hostName.starts_with('.') && hostName.ends_with(kLockEnd) && hostName.size() > kLockEnd.size();
}

ListLock TakeListLock(std::string_view dosListPath, const std::function<void()>& waiting) {
  ListLock taken;
  HostPath list = ResolveForCreate(dosListPath);
  std::string name(1, '.');
  name.append(HostBaseName(list.path)).append(kLockEnd);
  taken.dosPath = DosDirectoryPart(TrimDosPath(dosListPath)) + name;
  if (list.error != 0) {
    taken.noDirectory = true;
    return taken;
  }
  std::string dir = HostParent(list.path);
  std::int64_t before = ModifiedNs(dir);
  FileLock lock = TakeFileLock(JoinHost(dir, name), waiting);
  // The first lock of a list makes its lock file: the kept listing learns of it.
  if (lock.fd.IsOpen() && ModifiedNs(dir) != before) UpdateListing(dir, before, {}, name);
  taken.fd = std::move(lock.fd);
  taken.notPlain = lock.notPlain;
  taken.noDirectory = lock.error == ENOENT || lock.error == ENOTDIR;
  if (lock.error != 0) taken.error = DosErrorOf(lock.error, dos_error::kPathNotFound);
  return taken;
}

}  // namespace zet
