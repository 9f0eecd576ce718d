#include "support/faulty_files.h"

#include <algorithm>
#include <cerrno>

#include "platform/dos_name.h"
#include "platform/services.h"

namespace zet::test {

FileFaults fileFaults;

namespace {

bool Denied(std::string_view dosPath) {
  std::string_view path = TrimDosPath(dosPath);
  // The drive colon also ends the directory part, so "C:data.txt" is matched as DATA.TXT.
  std::size_t end = path.find_last_of("\\/:");
  std::string name = DosUpper(end == std::string_view::npos ? path : path.substr(end + 1));
  return std::ranges::any_of(fileFaults.denied, [&](const std::string& d) { return DosUpper(d) == name; });
}

OpenedFile FaultyOpen(std::string_view dosPath, OpenFor purpose) {
  if (Denied(dosPath)) return OpenedFile::Failed(5);
  return kHostFiles.open(dosPath, purpose);
}

int FaultyCreate(OutputTarget& target, std::string_view dosPath, Publish mode) {
  if (Denied(dosPath)) return 5;
  return kHostFiles.create(target, dosPath, mode);
}

bool FaultyWrite(int fd, const void* data, std::size_t count) {
  FileFaults& f = fileFaults;
  if (f.writesBeforeFull >= 0 && f.writes++ >= f.writesBeforeFull) {
    errno = ENOSPC;
    return false;
  }
  if (auto work = f.workFiles.find(fd); work != f.workFiles.end()) f.unsynced.insert(work->second);
  return kHostFiles.write(fd, data, count);
}

bool FaultyLocked(int fd, const std::string& hostPath) {
  // A false answer is not final: the host is still asked about a real lock.
  if (fileFaults.locked && fileFaults.locked(hostPath)) return true;
  return kHostFiles.lockedByAnother(fd, hostPath);
}

bool FaultyReadDirectory(const std::string& hostDir, const DirectoryVisit& each) {
  fileFaults.directoriesRead.push_back(hostDir);
  if (int error = fileFaults.directoryReadError ? fileFaults.directoryReadError(hostDir) : 0) {
    errno = error;
    return false;
  }
  return kHostFiles.readDirectory(hostDir, each);
}

int FaultyCreateWork(const std::string& hostPath) {
  if (fileFaults.beforeWorkCreate) fileFaults.beforeWorkCreate(hostPath);
  int fd = kHostFiles.createWork(hostPath);
  if (fd >= 0) fileFaults.workFiles[fd] = hostPath;
  return fd;
}

/// A sync as the fault says: false with errno, lost, or done by `sync`.
template <class Sync>
bool Synced(Sync sync) {
  if (fileFaults.syncError > 0) {
    errno = fileFaults.syncError;
    return false;
  }
  if (fileFaults.losesSyncs) return true;
  return sync();
}

bool FaultySyncFile(int fd) {
  return Synced([&] {
    if (auto work = fileFaults.workFiles.find(fd); work != fileFaults.workFiles.end())
      fileFaults.unsynced.erase(work->second);
    return kHostFiles.syncFile(fd);
  });
}

bool FaultySyncFileSystem(const std::string& hostDir) {
  return Synced([&] {
    fileFaults.unsynced.clear();
    return kHostFiles.syncFileSystem(hostDir);
  });
}

bool FaultySyncDirectory(const std::string& hostDir) {
  return Synced([&] { return kHostFiles.syncDirectory(hostDir); });
}

bool FaultyReplace(const std::string& workPath, const std::string& finalPath) {
  if (fileFaults.unsynced.erase(workPath) != 0) fileFaults.renamedUnsynced.push_back(workPath);
  return kHostFiles.replace(workPath, finalPath);
}

const FileService kFaultyFiles = {.open = FaultyOpen,
                                  .create = FaultyCreate,
                                  .write = FaultyWrite,
                                  .stat = kHostFiles.stat,
                                  .find = kHostFiles.find,
                                  .findNames = kHostFiles.findNames,
                                  .erase = kHostFiles.erase,
                                  .rename = kHostFiles.rename,
                                  .lockedByAnother = FaultyLocked,
                                  .readDirectory = FaultyReadDirectory,
                                  .createWork = FaultyCreateWork,
                                  .syncFile = FaultySyncFile,
                                  .startWriteback = kHostFiles.startWriteback,
                                  .syncFileSystem = FaultySyncFileSystem,
                                  .syncDirectory = FaultySyncDirectory,
                                  .replace = FaultyReplace,
                                  .keepSecondName = kHostFiles.keepSecondName};

}  // namespace

UsingFaultyFiles::UsingFaultyFiles() : previous_(services.files) {
  fileFaults = {};
  services.files = &kFaultyFiles;
}

UsingFaultyFiles::~UsingFaultyFiles() { services.files = previous_; }

}  // namespace zet::test
