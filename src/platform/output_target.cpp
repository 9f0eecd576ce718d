#include "platform/output_target.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/directory_cache.h"
#include "platform/dos_open.h"
#include "platform/dos_path.h"
#include "platform/run_exit.h"

namespace zet {

PublishState publishState;

namespace {

constexpr std::string_view kWorkMark = ".zetfl-";

// A work file is ".STEM.zetfl-PID-N.EXT", the extension kept for programs
// that go by it (an archiver). Its writer holds an flock on it while it
// lives, and names it by its process id: a work file is a leftover only when
// nobody holds that lock and no process of that id runs (the writer may be
// between its create and its lock, or in another pid namespace).
std::string WorkName(std::string_view finalName) {
  std::size_t dot = finalName.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) dot = finalName.size();
  std::string name(1, '.');
  name.append(finalName.substr(0, dot)).append(kWorkMark).append(std::to_string(::getpid()));
  return name.append("-").append(std::to_string(publishState.workFiles++)).append(finalName.substr(dot));
}

bool IsLeftover(const std::string& dir, std::string_view name) {
  if (!IsWorkFileName(name)) return false;
  std::size_t mark = name.rfind(kWorkMark);
  long pid = ::strtol(std::string(name.substr(mark + kWorkMark.size())).c_str(), nullptr, 10);
  if (pid <= 0 || pid == ::getpid()) return false;
  if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) return false;
  UniqueFd fd(::open(JoinHost(dir, name).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  return fd.IsOpen() && ::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0;
}

void RemoveHostFile(const std::string& hostPath) {
  std::string dir = HostParent(hostPath);
  std::int64_t before = ModifiedNs(dir);
  if (::unlink(hostPath.c_str()) == 0) UpdateListing(dir, before, HostBaseName(hostPath), {});
}

void CleanLeftovers(const std::string& dir) {
  if (std::ranges::find(publishState.cleanedDirs, dir) != publishState.cleanedDirs.end()) return;
  publishState.cleanedDirs.push_back(dir);
  // A listing kept of the directory names every leftover: a work file is
  // one only once its writer has gone, and one gone since is found next run.
  std::vector<std::string> leftovers;
  if (const DirectoryListing* listing = ValidListing(dir)) {
    for (const auto& [upper, twins] : listing->namesByUpper)
      for (const std::string& name : twins)
        if (IsLeftover(dir, name)) leftovers.push_back(name);
  } else if (DIR* stream = ::opendir(dir.c_str())) {
    while (const dirent* entry = ::readdir(stream))
      if (IsLeftover(dir, entry->d_name)) leftovers.emplace_back(entry->d_name);
    ::closedir(stream);
  }
  for (const std::string& name : leftovers) RemoveHostFile(JoinHost(dir, name));
}

/// The file a whole output replaces: the target of a symbolic link, so that
/// the link stays; empty when the name is not (or not yet) a plain file.
struct FinalFile {
  std::string path;
  bool exists = false;
  mode_t mode = 0;
  bool plain = true;
};

FinalFile FinalFileOf(const std::string& hostPath) {
  struct stat facts {};
  if (::lstat(hostPath.c_str(), &facts) != 0) return {hostPath};
  std::string path = hostPath;
  if (S_ISLNK(facts.st_mode)) {
    char* target = ::realpath(hostPath.c_str(), nullptr);
    if (target == nullptr) return {hostPath, false, 0, false};
    path = target;
    ::free(target);
    if (::stat(path.c_str(), &facts) != 0) return {hostPath, false, 0, false};
  }
  return {path, true, facts.st_mode, S_ISREG(facts.st_mode)};
}

void SyncDirectory(const std::string& dir) {
  UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.IsOpen()) ::fsync(fd.Get());
}

/// Renames the synced work file over the final name; false when the host refused.
bool PutInPlace(const std::string& work, const std::string& final) {
  std::string dir = HostParent(final);
  std::int64_t before = ModifiedNs(dir);
  if (::rename(work.c_str(), final.c_str()) != 0) return false;
  UpdateListing(dir, before, HostBaseName(work), HostBaseName(final));
  SyncDirectory(dir);
  return true;
}

}  // namespace

std::string WorkPathBeside(const std::string& hostPath) {
  std::string dir = HostParent(hostPath);
  CleanLeftovers(dir);
  return JoinHost(dir, WorkName(HostBaseName(hostPath)));
}

bool PublishWorkFile(const std::string& workPath, const std::string& hostPath) {
  UniqueFd fd(::open(workPath.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.IsOpen() || ::fsync(fd.Get()) != 0) return false;
  return PutInPlace(workPath, hostPath);
}

void RemoveWorkFile(const std::string& workPath) { RemoveHostFile(workPath); }

bool IsWorkFileName(std::string_view hostName) {
  return hostName.starts_with('.') && hostName.rfind(kWorkMark) != std::string_view::npos;
}

int HostCreateOutput(OutputTarget& target, std::string_view dosPath, Publish mode) {
  return target.Create(dosPath, mode);
}

OutputTarget::~OutputTarget() { Abandon(); }

int OutputTarget::Take(OpenedFile file) {
  if (file.error == 0) fd_ = std::move(file.fd);
  return file.error;
}

int OutputTarget::Create(std::string_view dosPath, Publish mode) {
  Abandon();
  if (mode == Publish::InPlace) return Take(CreateDosFile(dosPath));
  HostPath host = ResolveForCreate(dosPath);
  if (host.error != 0) return host.error;
  FinalFile final = FinalFileOf(host.path);
  // A device or a pipe named as output is written as it is.
  if (!final.plain) return Create(dosPath, Publish::InPlace);
  // The old file must be one this run could have rewritten in place.
  if (final.exists) {
    OpenedFile old = OpenExisting(final.path, OpenFor::Appending);
    if (old.error != 0) return old.error;
  }
  std::string work = WorkPathBeside(final.path);
  std::string dir = HostParent(work);
  std::int64_t before = ModifiedNs(dir);
  UniqueFd fd(::open(work.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
  if (!fd.IsOpen()) return DosErrorOf(errno, dos_error::kPathNotFound);
  UpdateListing(dir, before, {}, HostBaseName(work));
  ::flock(fd.Get(), LOCK_EX);
  if (final.exists) ::fchmod(fd.Get(), final.mode & 07777);
  fd_ = std::move(fd);
  work_ = std::move(work);
  final_ = std::move(final.path);
  publishState.unfinished.push_back(this);
  return 0;
}

int OutputTarget::Append(std::string_view dosPath) {
  Abandon();
  return Take(OpenDosFile(dosPath, OpenFor::Appending));
}

bool OutputTarget::Commit(const std::function<bool()>& stillWanted) {
  if (!IsOpen()) return true;
  if (work_.empty()) return fd_.Close() == 0;
  if (::fsync(fd_.Get()) != 0 || fd_.Close() != 0) {
    Abandon();
    return false;
  }
  if (stillWanted && !stillWanted()) {
    Abandon();
    return true;
  }
  if (!PutInPlace(work_, final_)) {
    Abandon();
    return false;
  }
  Finished();
  return true;
}

void OutputTarget::Abandon() {
  fd_.Close();
  if (!work_.empty()) RemoveHostFile(work_);
  Finished();
}

void OutputTarget::Finished() {
  if (!work_.empty()) std::erase(publishState.unfinished, this);
  work_.clear();
}

void AbandonUnfinishedOutputs() {
  while (!publishState.unfinished.empty()) publishState.unfinished.back()->Abandon();
}

}  // namespace zet
