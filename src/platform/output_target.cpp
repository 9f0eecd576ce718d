#include "platform/output_target.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/directory_cache.h"
#include "platform/dos_open.h"
#include "platform/dos_path.h"
#include "platform/run_exit.h"
#include "platform/services.h"

namespace zet {

PublishState publishState;

namespace {

constexpr std::string_view kWorkMark = ".zetfl-";
/// Work names tried when the one drawn exists already (planted there).
constexpr int kWorkNameTries = 8;

/// Sixteen hex digits nobody can guess ahead.
std::string RandomTag() {
  unsigned long long bits = 0;
  if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) bits ^= ::getpid();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", bits);
  return text;
}

// A work file is ".STEM.zetfl-PID-TAG.EXT", the extension kept for programs
// that go by it (an archiver). Its writer holds an flock on it while it
// lives, and names it by its process id: a work file is a leftover only when
// nobody holds that lock and no process of that id runs (the writer may be
// between its create and its lock, or in another pid namespace). The tag is
// random, so that nobody can put a file or a link at the name first.
std::string WorkName(std::string_view finalName) {
  std::size_t dot = finalName.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) dot = finalName.size();
  std::string name(1, '.');
  name.append(finalName.substr(0, dot)).append(kWorkMark).append(std::to_string(::getpid()));
  return name.append("-").append(RandomTag()).append(finalName.substr(dot));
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

bool IsDeviceOrPipe(mode_t mode) { return S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode) || S_ISSOCK(mode); }

/// The plain file a whole output replaces must be one this run could have
/// rewritten in place (not write-locked by another process, writable); the
/// new file takes its rights. The open does not follow a link put at the
/// name since it was looked at: that is replaced like any link.
struct Replaced {
  int error = 0;  ///< 0 or a DOS error number
  bool keepMode = false;
  mode_t mode = 0;
};

Replaced ReplacedFile(const std::string& hostPath) {
  UniqueFd fd(::open(hostPath.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd.IsOpen()) return {errno == ELOOP || errno == ENOENT ? 0 : DosErrorOf(errno)};
  struct stat facts {};
  if (::fstat(fd.Get(), &facts) != 0 || !S_ISREG(facts.st_mode)) return {dos_error::kAccessDenied};
  if (services.files->lockedByAnother(fd.Get(), hostPath)) return {dos_error::kAccessDenied};
  return {0, true, static_cast<mode_t>(facts.st_mode & 07777)};
}

/// Renames the synced work file over the final name; false when the host refused.
bool PutInPlace(const std::string& work, const std::string& final) {
  std::string dir = HostParent(final);
  std::int64_t before = ModifiedNs(dir);
  if (!services.files->replace(work, final)) return false;
  UpdateListing(dir, before, HostBaseName(work), HostBaseName(final));
  return true;
}

}  // namespace

std::string WorkPathBeside(const std::string& hostPath) {
  std::string dir = HostParent(hostPath);
  CleanLeftovers(dir);
  return JoinHost(dir, WorkName(HostBaseName(hostPath)));
}

bool PublishWorkFile(const std::string& workPath, const std::string& hostPath) {
  UniqueFd fd(::open(workPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.IsOpen() || !services.files->syncFile(fd.Get()) || !PutInPlace(workPath, hostPath)) return false;
  services.files->syncDirectory(HostParent(hostPath));
  return true;
}

void RemoveWorkFile(const std::string& workPath) { RemoveHostFile(workPath); }

bool IsWorkFileName(std::string_view hostName) {
  return hostName.starts_with('.') && hostName.rfind(kWorkMark) != std::string_view::npos;
}

int HostCreateOutput(OutputTarget& target, std::string_view dosPath, Publish mode) {
  return target.Create(dosPath, mode);
}

OutputTarget::~OutputTarget() { Abandon(); }

int OutputTarget::Take(OpenedFile file, std::string hostPath) {
  if (file.error != 0) return file.error;
  fd_ = std::move(file.fd);
  final_ = std::move(hostPath);
  return 0;
}

int OutputTarget::Create(std::string_view dosPath, Publish mode) {
  Abandon();
  refusal_ = {};
  if (mode == Publish::InPlace) {
    OpenedFile file = CreateDosFile(dosPath);
    std::string hostPath = file.hostPath;
    return Take(std::move(file), std::move(hostPath));
  }
  HostPath host = ResolveForCreate(dosPath);
  if (host.error != 0) return host.error;
  return CreateWhole(host.path);
}

int OutputTarget::CreateWhole(const std::string& hostPath) {
  struct stat facts {};
  bool exists = ::lstat(hostPath.c_str(), &facts) == 0;
  if (exists && IsDeviceOrPipe(facts.st_mode)) {
    UniqueFd fd(::open(hostPath.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (!fd.IsOpen()) return DosErrorOf(errno);
    fd_ = std::move(fd);
    final_ = hostPath;
    return 0;
  }
  if (exists && S_ISDIR(facts.st_mode)) return dos_error::kAccessDenied;
  Replaced old;
  if (exists && S_ISREG(facts.st_mode)) old = ReplacedFile(hostPath);
  if (old.error != 0) return old.error;
  std::string dir = HostParent(hostPath);
  CleanLeftovers(dir);
  for (int tries = 1;; ++tries) {
    std::string work = JoinHost(dir, WorkName(HostBaseName(hostPath)));
    std::int64_t before = ModifiedNs(dir);
    UniqueFd fd(services.files->createWork(work));
    if (!fd.IsOpen() && errno == EEXIST && tries < kWorkNameTries) continue;
    if (!fd.IsOpen()) {
      refusal_ = RefusalNow(hostPath);
      return DosErrorOf(refusal_.error, dos_error::kPathNotFound);
    }
    UpdateListing(dir, before, {}, HostBaseName(work));
    ::flock(fd.Get(), LOCK_EX);
    if (old.keepMode) ::fchmod(fd.Get(), old.mode);
    fd_ = std::move(fd);
    work_ = std::move(work);
    final_ = hostPath;
    publishState.unfinished.push_back(this);
    return 0;
  }
}

int OutputTarget::Append(std::string_view dosPath) {
  Abandon();
  refusal_ = {};
  OpenedFile file = OpenDosFile(dosPath, OpenFor::Appending);
  std::string hostPath = file.hostPath;
  return Take(std::move(file), std::move(hostPath));
}

void OutputTarget::JoinSet(PublishSet& set) {
  if (IsWhole()) set_ = &set;
}

bool OutputTarget::Commit() {
  if (!IsOpen()) return true;
  const FileService& files = *services.files;
  if (work_.empty()) {
    errno = fd_.Close();
    return errno == 0 || Refused();
  }
  // A member of a set is synced with the others; its writeback begins now,
  // while the next file is written.
  if (set_ != nullptr) files.startWriteback(fd_.Get());
  else if (!files.syncFile(fd_.Get())) return Refused();
  errno = fd_.Close();
  if (errno != 0) return Refused();
  if (set_ != nullptr) set_->Add(work_, final_);
  else if (PutInPlace(work_, final_)) files.syncDirectory(HostParent(final_));
  else return Refused();
  Finished();
  return true;
}

bool OutputTarget::Refused() {
  refusal_ = RefusalNow(final_);
  Abandon();
  return false;
}

void OutputTarget::Abandon() {
  fd_.Close();
  if (!work_.empty()) RemoveHostFile(work_);
  Finished();
}

void OutputTarget::Finished() {
  if (!work_.empty()) std::erase(publishState.unfinished, this);
  work_.clear();
  set_ = nullptr;
}

PublishSet::~PublishSet() {
  if (!Empty()) Abandon();
}

void PublishSet::Add(const std::string& workPath, const std::string& finalPath) {
  if (members_.empty()) publishState.pending.push_back(this);
  std::string dir = HostParent(finalPath);
  auto found = std::ranges::find(dirs_, dir);
  if (found == dirs_.end()) found = dirs_.insert(dirs_.end(), std::move(dir));
  members_.push_back({static_cast<std::uint32_t>(found - dirs_.begin()), std::string(HostBaseName(workPath)),
                      std::string(HostBaseName(finalPath))});
}

std::string PublishSet::PathOf(const Member& member, const std::string& name) const {
  return JoinHost(dirs_[member.dir], name);
}

bool PublishSet::Publish() {
  const FileService& files = *services.files;
  // One barrier for every file written: each one's writeback began as it
  // was closed.
  for (const std::string& dir : dirs_)
    if (!files.syncFileSystem(dir)) return Fail(RefusalNow(dir));
  std::vector<std::string> kept = KeepReplacedFiles();
  std::vector<std::int64_t> before;
  for (const std::string& dir : dirs_) before.push_back(ModifiedNs(dir));
  // Back to back, nothing else between two renames: a reader, or a kill,
  // can come upon newer files beside older ones only in this short while,
  // and never upon an index newer than a page it names.
  for (std::size_t i = 0; i < members_.size(); ++i) {
    const Member& m = members_[i];
    if (files.replace(PathOf(m, m.work), PathOf(m, m.final))) continue;
    HostRefusal refusal = RefusalNow(PathOf(m, m.final));
    members_.erase(members_.begin(), members_.begin() + static_cast<std::ptrdiff_t>(i));
    for (const std::string& path : kept) RemoveHostFile(path);
    return Fail(std::move(refusal));
  }
  for (const std::string& dir : dirs_) files.syncDirectory(dir);
  for (const std::string& path : kept) RemoveHostFile(path);
  for (const Member& m : members_) {
    const std::string& dir = dirs_[m.dir];
    UpdateListing(dir, before[m.dir], m.work, m.final);
    before[m.dir] = ModifiedNs(dir);
  }
  Forget();
  return true;
}

// A rename over a file that has no other name frees the old file's blocks
// there and then, most of what the rename costs: with a second name (a work
// name) kept until the last rename, the renames only drop a name each, and
// the old files are freed after them.
std::vector<std::string> PublishSet::KeepReplacedFiles() const {
  std::vector<std::string> kept;
  for (const Member& m : members_) {
    std::string second = PathOf(m, WorkName(m.final));
    if (::link(PathOf(m, m.final).c_str(), second.c_str()) == 0) kept.push_back(std::move(second));
  }
  return kept;
}

bool PublishSet::Fail(HostRefusal refusal) {
  refusal_ = std::move(refusal);
  Abandon();
  return false;
}

void PublishSet::Abandon() {
  for (const Member& m : members_) RemoveHostFile(PathOf(m, m.work));
  Forget();
}

void PublishSet::Forget() {
  members_.clear();
  dirs_.clear();
  std::erase(publishState.pending, this);
}

void AbandonUnfinishedOutputs() {
  while (!publishState.unfinished.empty()) publishState.unfinished.back()->Abandon();
  while (!publishState.pending.empty()) publishState.pending.back()->Abandon();
}

}  // namespace zet
