#include "platform/output_target.h"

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

/// A work name's tag: 64 bits nobody can guess ahead, never 0.
std::uint64_t RandomTag() {
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) bits ^= ::getpid();
  return bits | 1;
}

// A work file is ".STEM.zetfl-PID-TAG.EXT", the extension kept for programs
// that go by it (an archiver). Its writer holds an flock on it while it
// lives, and names it by its process id: a work file is a leftover only when
// nobody holds that lock and no process of that id runs (the writer may be
// between its create and its lock, or in another pid namespace). The tag is
// random, so that nobody can put a file or a link at the name first.
std::string WorkName(std::string_view finalName, std::uint64_t tag) {
  std::size_t dot = finalName.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) dot = finalName.size();
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(tag));
  std::string name(1, '.');
  name.append(finalName.substr(0, dot)).append(kWorkMark).append(std::to_string(::getpid()));
  return name.append("-").append(hex).append(finalName.substr(dot));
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
  } else {
    auto take = [&](std::string_view name, EntryType) {
      if (IsLeftover(dir, name)) leftovers.emplace_back(name);
    };
    if (!services.files->readDirectory(dir, take)) leftovers.clear();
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
  UpdateListing(dir, before, {}, HostBaseName(final));
  return true;
}

}  // namespace

std::string WorkPathBeside(const std::string& hostPath) {
  std::string dir = HostParent(hostPath);
  CleanLeftovers(dir);
  return JoinHost(dir, WorkName(HostBaseName(hostPath), RandomTag()));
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
    std::uint64_t tag = RandomTag();
    std::string work = JoinHost(dir, WorkName(HostBaseName(hostPath), tag));
    std::int64_t before = ModifiedNs(dir);
    UniqueFd fd(services.files->createWork(work));
    if (!fd.IsOpen() && errno == EEXIST && tries < kWorkNameTries) continue;
    if (!fd.IsOpen()) {
      refusal_ = RefusalNow(hostPath);
      return DosErrorOf(refusal_.error, dos_error::kPathNotFound);
    }
    // Work names are no DOS names: a kept listing need not hold them, and a
    // site's thousand pages waiting under theirs cost it no room.
    UpdateListing(dir, before, {}, {});
    ::flock(fd.Get(), LOCK_EX);
    if (old.keepMode) ::fchmod(fd.Get(), old.mode);
    fd_ = std::move(fd);
    work_ = std::move(work);
    workTag_ = tag;
    unstarted_ = 0;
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

void OutputTarget::Wrote(std::size_t count) {
  constexpr std::uint64_t kWritebackEvery = 8 * 1024 * 1024;
  if (work_.empty() || set_ != nullptr) return;
  unstarted_ += count;
  if (unstarted_ < kWritebackEvery) return;
  services.files->startWriteback(fd_.Get());
  unstarted_ = 0;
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
  if (set_ != nullptr && set_->SyncsEachFile()) {
    set_->Add(final_, workTag_, std::move(fd_));
    Finished();
    return true;
  }
  errno = fd_.Close();
  if (errno != 0) return Refused();
  if (set_ != nullptr) {
    set_->Add(final_, workTag_, {});
  } else if (PutInPlace(work_, final_)) {
    files.syncDirectory(HostParent(final_));
  } else {
    return Refused();
  }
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

void PublishSet::Add(const std::string& finalPath, std::uint64_t workTag, UniqueFd held) {
  if (members_.empty()) publishState.pending.push_back(this);
  std::string dir = HostParent(finalPath);
  auto found = std::ranges::find(dirs_, dir);
  if (found == dirs_.end()) found = dirs_.insert(dirs_.end(), std::move(dir));
  members_.push_back({std::string(HostBaseName(finalPath)), workTag, 0,
                      static_cast<std::uint32_t>(found - dirs_.begin()), std::move(held)});
}

std::string PublishSet::FinalPath(const Member& member) const { return JoinHost(dirs_[member.dir], member.final); }

std::string PublishSet::WorkPath(const Member& member, std::uint64_t tag) const {
  return JoinHost(dirs_[member.dir], WorkName(member.final, tag));
}

// One barrier for every file written: each one's writeback began as it was
// closed, so that syncing the first finds the others on their way as well.
bool PublishSet::Barrier() {
  const FileService& files = *services.files;
  if (!SyncsEachFile()) {
    for (const std::string& dir : dirs_)
      if (!files.syncFileSystem(dir)) return Fail(RefusalNow(dir));
    return true;
  }
  for (Member& m : members_) {
    if (!files.syncFile(m.held.Get())) return Fail(RefusalNow(FinalPath(m)));
    if ((errno = m.held.Close()) != 0) return Fail(RefusalNow(FinalPath(m)));
  }
  return true;
}

bool PublishSet::Publish(const std::function<bool()>& stillWanted) {
  const FileService& files = *services.files;
  if (members_.empty()) return true;
  if (!Barrier()) return false;
  KeepReplacedFiles();
  std::vector<std::int64_t> before;
  for (const std::string& dir : dirs_) before.push_back(ModifiedNs(dir));
  if (stillWanted && !stillWanted()) {
    DropReplacedFiles();
    Abandon();
    return true;
  }
  // Back to back, nothing else between two renames: a reader, or a kill,
  // can come upon newer files beside older ones only in this short while,
  // and never upon an index newer than a page it names.
  for (std::size_t i = 0; i < members_.size(); ++i) {
    const Member& m = members_[i];
    if (files.replace(WorkPath(m, m.tag), FinalPath(m))) continue;
    HostRefusal refusal = RefusalNow(FinalPath(m));
    DropReplacedFiles();
    members_.erase(members_.begin(), members_.begin() + static_cast<std::ptrdiff_t>(i));
    return Fail(std::move(refusal));
  }
  for (const std::string& dir : dirs_) files.syncDirectory(dir);
  for (const Member& m : members_) {
    const std::string& dir = dirs_[m.dir];
    UpdateListing(dir, before[m.dir], {}, m.final);
    before[m.dir] = ModifiedNs(dir);
  }
  DropReplacedFiles();
  Forget();
  return true;
}

// A rename over a file that has no other name frees the old file's blocks
// there and then, most of what the rename costs: with a second name (a work
// name) kept until the last rename, the renames only drop a name each, and
// the old files are freed after them.
void PublishSet::KeepReplacedFiles() {
  for (Member& m : members_) {
    std::uint64_t tag = RandomTag();
    if (services.files->keepSecondName(FinalPath(m), WorkPath(m, tag))) m.keptTag = tag;
  }
}

void PublishSet::DropReplacedFiles() {
  for (Member& m : members_) {
    if (m.keptTag != 0) RemoveHostFile(WorkPath(m, m.keptTag));
    m.keptTag = 0;
  }
}

bool PublishSet::Fail(HostRefusal refusal) {
  refusal_ = std::move(refusal);
  Abandon();
  return false;
}

void PublishSet::Abandon() {
  for (const Member& m : members_) RemoveHostFile(WorkPath(m, m.tag));
  Forget();
}

void PublishSet::Forget() {
  members_.clear();
  dirs_.clear();
  std::erase(publishState.pending, this);
}

void PublishOrFail(PublishSet& set, const std::function<bool()>& stillWanted) {
  if (set.Publish(stillWanted)) return;
  TransferFailed(HostToDos(set.Refusal().path), dos_error::kWriteFault, set.Refusal());
}

void AbandonUnfinishedOutputs() {
  while (!publishState.unfinished.empty()) publishState.unfinished.back()->Abandon();
  while (!publishState.pending.empty()) publishState.pending.back()->Abandon();
}

}  // namespace zet
