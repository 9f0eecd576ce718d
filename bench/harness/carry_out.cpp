#include "harness/carry_out.h"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace zet::bench {

namespace {

constexpr std::size_t kBlock = 128 * 1024;

/// The one buffer every read goes into and every write comes from.
std::vector<char>& Block() {
  static std::vector<char> block(kBlock, 'x');
  return block;
}

// Every file read is shared with the board: the open asks whether another
// process holds a write lock over it, as the program's opens do.
bool ReadAll(const std::string& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock probe {};
  probe.l_type = F_RDLCK;
  probe.l_whence = SEEK_SET;
  if (::fcntl(fd, F_GETLK, &probe) != 0 || probe.l_type != F_UNLCK) {
    ::close(fd);
    return false;
  }
  ssize_t got;
  while ((got = ::read(fd, Block().data(), kBlock)) == static_cast<ssize_t>(kBlock)) {
  }
  ::close(fd);
  return got >= 0;
}

/// Calls `each(dirFd, name)` for every entry but the directories; false
/// when the directory cannot be read or `each` fails.
template <class Each>
bool EachFile(const std::string& dir, Each each) {
  DIR* stream = ::opendir(dir.c_str());
  if (stream == nullptr) return false;
  bool done = true;
  for (const dirent* entry; done && (entry = ::readdir(stream)) != nullptr;)
    if (entry->d_type != DT_DIR) done = each(::dirfd(stream), entry->d_name);
  ::closedir(stream);
  return done;
}

bool OpenAll(int dirFd, const char* name) {
  struct stat facts;
  int fd = ::openat(dirFd, name, O_RDONLY | O_CLOEXEC);
  return fd >= 0 && ::fstat(fd, &facts) == 0 && ::close(fd) == 0;
}

bool StatAll(int dirFd, const char* name) {
  struct stat facts;
  return ::fstatat(dirFd, name, &facts, 0) == 0;
}

bool RunChild(const std::string& program, const std::string& arg) {
  char* argv[] = {const_cast<char*>(program.c_str()), arg.empty() ? nullptr : const_cast<char*>(arg.c_str()),
                  nullptr};
  pid_t pid;
  int status = 0;
  return ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0 &&
         ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool WriteBytes(int fd, unsigned long long size) {
  for (unsigned long long left = size; left > 0;) {
    std::size_t n = static_cast<std::size_t>(std::min<unsigned long long>(left, kBlock));
    if (::write(fd, Block().data(), n) != static_cast<ssize_t>(n)) return false;
    left -= n;
  }
  return true;
}

bool WriteFile(const std::string& file, unsigned long long size) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool written = WriteBytes(fd, size);
  return ::close(fd) == 0 && written;
}

bool AppendLines(const std::string& file, unsigned long long count, unsigned long long size) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool written = true;
  for (unsigned long long k = 0; k < count && written; ++k)
    written = WriteBytes(fd, size / count + (k < size % count ? 1 : 0));
  return ::close(fd) == 0 && written;
}

std::string DirOf(const std::string& file) {
  std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? "." : file.substr(0, slash);
}

/// fsync, or syncfs for the whole file system, through the directory.
bool SyncThrough(const std::string& dir, int (*sync)(int)) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = sync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

bool SyncDirectory(const std::string& dir) { return SyncThrough(dir, ::fsync); }

bool SyncFileSystem(const std::string& dir) { return SyncThrough(dir, ::syncfs); }

int StartWriteback(int fd) { return ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }

/// A file written beside its name, put in place when its set is synced.
struct Staged {
  std::string work, final;
};

struct Plan {
  std::vector<Staged> staged;
  int workFiles = 0;

  /// The file written beside its name and closed, `before` done before the
  /// close; its work name.
  bool WriteBeside(const std::string& file, unsigned long long size, int (*before)(int), std::string& work) {
    work = DirOf(file) + "/.floor-" + std::to_string(workFiles++);
    int fd = ::open(work.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = WriteBytes(fd, size) && before(fd) == 0;
    return ::close(fd) == 0 && written;
  }

  /// Synced on its own, renamed over its name, its directory synced.
  bool Publish(const std::string& file, unsigned long long size) {
    std::string work;
    return WriteBeside(file, size, ::fsync, work) && ::rename(work.c_str(), file.c_str()) == 0 &&
           SyncDirectory(DirOf(file));
  }

  /// A file of a set: its writeback started as it is closed.
  bool Stage(const std::string& file, unsigned long long size) {
    std::string work;
    bool written = WriteBeside(file, size, StartWriteback, work);
    staged.push_back({work, file});
    return written;
  }

  /// The set: one barrier for all its files, then each renamed over its
  /// name, then each of their directories synced once.
  bool Sync() {
    if (staged.empty()) return true;
    bool synced = SyncFileSystem(DirOf(staged.front().final));
    std::vector<std::string> dirs;
    for (const Staged& s : staged) {
      synced = synced && ::rename(s.work.c_str(), s.final.c_str()) == 0;
      if (std::find(dirs.begin(), dirs.end(), DirOf(s.final)) == dirs.end()) dirs.push_back(DirOf(s.final));
    }
    staged.clear();
    for (const std::string& dir : dirs) synced = SyncDirectory(dir) && synced;
    return synced;
  }
};

/// The blank-separated words of a line.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < line.size();) {
    std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) words.emplace_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

bool Step(Plan& plan, const std::vector<std::string>& w) {
  if (w.empty()) return true;
  auto number = [&w](std::size_t k) { return k < w.size() ? std::strtoull(w[k].c_str(), nullptr, 10) : 0ULL; };
  auto arg = [&w](std::size_t k) { return k < w.size() ? w[k] : std::string(); };
  const std::string& step = w[0];
  if (step == "read") return ReadAll(arg(1));
  if (step == "readdir") return EachFile(arg(1), [](int, const char*) { return true; });
  if (step == "openall") return EachFile(arg(1), OpenAll);
  if (step == "statall") return EachFile(arg(1), StatAll);
  if (step == "write") return WriteFile(arg(1), number(2));
  if (step == "publish") return plan.Publish(arg(1), number(2));
  if (step == "stage") return plan.Stage(arg(1), number(2));
  if (step == "sync") return plan.Sync();
  if (step == "lines") return AppendLines(arg(1), number(2), number(3));
  if (step == "delete") return ::unlink(arg(1).c_str()) == 0;
  if (step == "run") return RunChild(arg(1), arg(2));
  return false;
}

/// The whole plan file, read as every other file is.
bool ReadPlan(const char* file, std::string& text) {
  int fd = ::open(file, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ssize_t got;
  while ((got = ::read(fd, Block().data(), kBlock)) > 0) text.append(Block().data(), static_cast<std::size_t>(got));
  ::close(fd);
  return got == 0;
}

}  // namespace

int CarryOut(const char* planFile) {
  std::string text;
  if (!ReadPlan(planFile, text)) {
    std::fprintf(stderr, "cannot read the plan %s\n", planFile);
    return 1;
  }
  Plan plan;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line(text.data() + at, end - at);
    if (!Step(plan, Words(line))) {
      std::fprintf(stderr, "step failed: %.*s\n", static_cast<int>(line.size()), line.data());
      return 1;
    }
    at = end + 1;
  }
  return plan.Sync() ? 0 : 1;
}

}  // namespace zet::bench
