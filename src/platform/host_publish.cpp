// The host's steps of publishing a whole output (see output_target.h).
#include <fcntl.h>
#include <unistd.h>

#include "platform/file_service.h"
#include "platform/host_file.h"

namespace zet {

// Output goes into directories that strangers write (upload areas). A name
// there may be a symbolic link planted to make a run as root overwrite any
// file: the work file is a new file or nothing, never the target of a link
// or a file someone put at its name first.
int HostCreateWork(const std::string& hostPath) {
  return ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
}

bool HostSyncFile(int fd) { return ::fsync(fd) == 0; }

void HostStartWriteback(int fd) { ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }

bool HostSyncFileSystem(const std::string& hostDir) {
  UniqueFd fd(::open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.IsOpen() && ::syncfs(fd.Get()) == 0;
}

bool HostSyncDirectory(const std::string& hostDir) {
  UniqueFd fd(::open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.IsOpen() && ::fsync(fd.Get()) == 0;
}

bool HostReplace(const std::string& workPath, const std::string& finalPath) {
  return ::rename(workPath.c_str(), finalPath.c_str()) == 0;
}

bool HostKeepSecondName(const std::string& hostPath, const std::string& secondName) {
  return ::link(hostPath.c_str(), secondName.c_str()) == 0;
}

}  // namespace zet
