#include "platform/file_stamp.h"

#include <sys/stat.h>

#include "platform/dos_path.h"

namespace zet {

FileStamp StampOf(std::string_view dosPath) {
  HostPath host = ResolveExisting(dosPath);
  struct stat facts {};
  if (host.error != 0 || ::stat(host.path.c_str(), &facts) != 0) return {};
  return {true, static_cast<std::uint64_t>(facts.st_dev), static_cast<std::uint64_t>(facts.st_ino),
          static_cast<std::int64_t>(facts.st_size),
          static_cast<std::int64_t>(facts.st_mtim.tv_sec) * 1'000'000'000 + facts.st_mtim.tv_nsec};
}

}  // namespace zet
