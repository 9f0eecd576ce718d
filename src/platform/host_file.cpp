#include "platform/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/held_directories.h"
#include "platform/run_exit.h"
#include "platform/services.h"

namespace zet {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.Release();
  }
  return *this;
}

UniqueFd::~UniqueFd() { Close(); }

int UniqueFd::Release() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

int UniqueFd::Close() {
  if (fd_ < 0) return 0;
  int result = ::close(Release());
  return result == 0 ? 0 : errno;
}

int DosErrorOf(int hostError, int missing) {
  switch (hostError) {
    case ENOENT: return missing;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return dos_error::kPathNotFound;
    case EMFILE:
    case ENFILE: return dos_error::kTooManyOpenFiles;
    case EXDEV: return 17;  // not the same device
    default: return dos_error::kAccessDenied;
  }
}

// The sharing rule. On DOS the board's nodes open their data files with
// sharing modes, and an open that the modes of another process forbid fails
// with "access denied"; the readers then wait and try again. POSIX has no
// sharing modes: any process may open any file it has permission for. What
// a writer on Linux can do is take a POSIX record lock (fcntl F_SETLK with
// F_WRLCK) while it changes the file. So an open of an existing file asks
// the kernel, with F_GETLK, whether a lock held by another process would
// conflict with a read lock over the whole file; only a write lock on some
// byte of it does. Such a file counts as opened by another process in a
// mode that denies us: DOS error 5. F_GETLK takes no lock itself, and locks
// of this process never conflict, so the program never locks anything of
// the board. The answer is a snapshot: a writer may lock the file a moment
// after the test, as on DOS a node may open a file right after us.
bool LockedByAnotherWriter(int fd, const std::string&) {
  struct flock query {};
  query.l_type = F_RDLCK;
  query.l_whence = SEEK_SET;
  query.l_start = 0;
  query.l_len = 0;
  if (::fcntl(fd, F_GETLK, &query) != 0) return false;
  return query.l_type != F_UNLCK;
}

namespace {

OpenedFile Failed(int dosError) { return OpenedFile::Failed(dosError); }

OpenedFile Locked() { return OpenedFile::Failed(dos_error::kAccessDenied, true); }

FileIdentity IdentityOf(const struct stat& facts) {
  return {static_cast<std::uint64_t>(facts.st_dev), static_cast<std::uint64_t>(facts.st_ino),
          static_cast<std::int64_t>(facts.st_ctim.tv_sec) * 1'000'000'000 + facts.st_ctim.tv_nsec};
}

}  // namespace

OpenedFile OpenExisting(const std::string& hostPath, OpenFor purpose) {
  // Non-blocking, so that a named pipe in a file area cannot stall the run;
  // it is refused below like any other thing that is not a plain file.
  int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  flags |= purpose == OpenFor::Reading ? O_RDONLY : (O_WRONLY | O_APPEND);
  UniqueFd fd(OpenHostPath(hostPath, flags));
  if (!fd.IsOpen()) return Failed(DosErrorOf(errno));
  struct stat facts {};
  if (::fstat(fd.Get(), &facts) != 0 || !S_ISREG(facts.st_mode))
    return Failed(dos_error::kAccessDenied);
  if (services.files->lockedByAnother(fd.Get(), hostPath)) return Locked();
  OpenedFile file;
  file.fd = std::move(fd);
  file.hostPath = hostPath;
  file.identity = IdentityOf(facts);
  file.size = facts.st_size;
  return file;
}

OpenedFile OpenForCreate(const std::string& hostPath) {
  // Not O_TRUNC: a file that another process holds locked is left whole.
  UniqueFd fd(::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
  if (!fd.IsOpen()) return Failed(DosErrorOf(errno, dos_error::kPathNotFound));
  struct stat facts {};
  if (::fstat(fd.Get(), &facts) != 0) return Failed(dos_error::kAccessDenied);
  if (S_ISREG(facts.st_mode)) {
    if (services.files->lockedByAnother(fd.Get(), hostPath)) return Locked();
    if (facts.st_size > 0 && ::ftruncate(fd.Get(), 0) != 0) return Failed(DosErrorOf(errno));
  }
  OpenedFile file;
  file.fd = std::move(fd);
  return file;
}

bool HostExists(const std::string& hostPath) {
  struct stat facts {};
  return ::stat(hostPath.c_str(), &facts) == 0;
}

bool StillNames(const std::string& hostPath, const FileIdentity& identity, std::int64_t& size) {
  struct stat facts {};
  if (::stat(hostPath.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode) || !(IdentityOf(facts) == identity))
    return false;
  size = facts.st_size;
  return true;
}

bool SameHostEntry(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::int64_t ModifiedNs(const std::string& hostPath) {
  struct stat facts {};
  if (::stat(hostPath.c_str(), &facts) != 0) return -1;
  return static_cast<std::int64_t>(facts.st_mtim.tv_sec) * 1'000'000'000 + facts.st_mtim.tv_nsec;
}

void AppendHostName(std::string& dir, std::string_view name) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  dir += name;
}

std::string JoinHost(std::string_view dir, std::string_view name) {
  std::string joined(dir);
  AppendHostName(joined, name);
  return joined;
}

std::string HostParent(std::string_view hostPath) {
  std::size_t slash = hostPath.rfind('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(hostPath.substr(0, slash));
}

std::string_view HostBaseName(std::string_view hostPath) {
  std::size_t slash = hostPath.rfind('/');
  return slash == std::string_view::npos ? hostPath : hostPath.substr(slash + 1);
}

}  // namespace zet
