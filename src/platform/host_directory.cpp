// The host's read of a directory (see file_service.h).
#include <dirent.h>

#include <cerrno>

#include "platform/file_service.h"

namespace zet {

namespace {

EntryType TypeOf(unsigned char type) {
  switch (type) {
    case DT_REG: return EntryType::Plain;
    case DT_DIR: return EntryType::Directory;
    case DT_LNK: return EntryType::Link;
    case DT_UNKNOWN: return EntryType::Unknown;
    default: return EntryType::Other;
  }
}

}  // namespace

bool HostReadDirectory(const std::string& hostDir, const DirectoryVisit& each) {
  DIR* stream = ::opendir(hostDir.c_str());
  if (stream == nullptr) return false;
  // readdir tells its end from its failure only by errno.
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(stream);
    if (entry == nullptr) break;
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") each(name, TypeOf(entry->d_type));
  }
  int failure = errno;
  ::closedir(stream);
  errno = failure;
  return failure == 0;
}

}  // namespace zet
