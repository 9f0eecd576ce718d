#include "platform/host_facts.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "platform/dos_path.h"
#include "platform/held_directories.h"
#include "platform/host_file.h"
#include "platform/local_time.h"
#include "platform/run_exit.h"

namespace zet {

namespace {

FileFacts FactsOf(const struct stat& facts) {
  if (!S_ISREG(facts.st_mode)) return FileFacts{dos_error::kAccessDenied, 0, {}};
  // DOS sizes are 32-bit signed; a larger file reads as the largest size.
  std::int64_t size = facts.st_size;
  auto dosSize = static_cast<std::int32_t>(std::min<std::int64_t>(size, std::numeric_limits<std::int32_t>::max()));
  return FileFacts{0, dosSize, DosTimeOf(facts.st_mtim.tv_sec)};
}

}  // namespace

FileFacts VisibleFileFacts(const std::string& hostPath) {
  struct stat facts {};
  if (StatHostPath(hostPath, facts, AT_SYMLINK_NOFOLLOW) != 0) return FileFacts{DosErrorOf(errno), 0, {}};
  if (!S_ISLNK(facts.st_mode)) return FactsOf(facts);
  if (LinksOutOfDrives(hostPath)) return FileFacts{dos_error::kFileNotFound, 0, {}};
  return HostFileFacts(hostPath);
}

FileFacts HostFileFacts(const std::string& hostPath) {
  struct stat facts {};
  // stat follows symbolic links, so a link to a plain file gives its target's facts.
  if (::stat(hostPath.c_str(), &facts) != 0) return FileFacts{DosErrorOf(errno), 0, {}};
  return FactsOf(facts);
}

}  // namespace zet
