#pragma once
// The DOS file service: every open, create, write, search, erase and rename
// of a DOS path, every read of a host directory, and every step of
// publishing a file (its work file, its syncs, its rename into place), goes
// through the one installed table, as an operating-system layer of methods.
// The host's table is installed by default; a test puts in its own (a full
// disk, a denied open, another process's lock, a sync that never happens, a
// directory that cannot be read) and calls the host's for everything else.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_file.h"
#include "platform/host_file.h"

namespace zet {

class OutputTarget;

/// What a directory entry is, as the directory itself tells; Unknown where
/// the file system does not say, and the entry must be looked at.
enum class EntryType : unsigned char { Plain, Directory, Link, Other, Unknown };
/// Given each entry of a directory as it is read: its host name and type.
using DirectoryVisit = std::function<void(std::string_view name, EntryType type)>;

struct FileService {
  /// An existing plain file, under the sharing rule.
  OpenedFile (*open)(std::string_view dosPath, OpenFor purpose);
  /// A file to write, in place or whole; 0 or a DOS error number.
  int (*create)(OutputTarget& target, std::string_view dosPath, Publish mode);
  /// Every byte written, or false (errno says why: ENOSPC for a full disk).
  bool (*write)(int fd, const void* data, std::size_t count);
  FileFacts (*stat)(std::string_view dosPath);
  std::vector<FoundFile> (*find)(std::string_view dosPattern);
  NameSearch (*findNames)(std::string_view dosPattern);
  int (*erase)(std::string_view dosPath);
  int (*rename)(std::string_view fromDos, std::string_view toDos);
  /// The lock probe: another process holds a write lock over the open file.
  bool (*lockedByAnother)(int fd, const std::string& hostPath);
  /// Every entry of a host directory but "." and ".." handed to `each`, in
  /// the directory's order; false with errno set when it could not be
  /// opened or read to its end: what `each` was given is then a part only.
  bool (*readDirectory)(const std::string& hostDir, const DirectoryVisit& each);

  // Publishing a whole output. Each gives false (or -1) with errno set when
  // the host refused.
  /// A new work file for writing, never through a link and never over a
  /// name that exists: an open descriptor or -1.
  int (*createWork)(const std::string& hostPath);
  /// The file's data and size on disk before this returns.
  bool (*syncFile)(int fd);
  /// The file's data starts on its way to disk; no waiting, no verdict.
  void (*startWriteback)(int fd);
  /// Everything written to the file system holding the directory is on disk.
  bool (*syncFileSystem)(const std::string& hostDir);
  /// The directory's entries (a rename into it) are on disk.
  bool (*syncDirectory)(const std::string& hostDir);
  /// The work file renamed over its final name, which may exist.
  bool (*replace)(const std::string& workPath, const std::string& finalPath);
  /// A second name for a file about to be replaced, so that the rename over
  /// it frees nothing; false when the host refused (the rename then frees it).
  bool (*keepSecondName)(const std::string& hostPath, const std::string& secondName);
};

/// The host's file service.
extern const FileService kHostFiles;

// The host's methods, each where its rule is written.
OpenedFile HostOpenDos(std::string_view dosPath, OpenFor purpose);
int HostCreateOutput(OutputTarget& target, std::string_view dosPath, Publish mode);
FileFacts HostStatDos(std::string_view dosPath);
std::vector<FoundFile> HostFindDos(std::string_view dosPattern);
NameSearch HostFindNamesDos(std::string_view dosPattern);
int HostEraseDos(std::string_view dosPath);
int HostRenameDos(std::string_view fromDos, std::string_view toDos);
bool LockedByAnotherWriter(int fd, const std::string& hostPath);
bool HostReadDirectory(const std::string& hostDir, const DirectoryVisit& each);
int HostCreateWork(const std::string& hostPath);
bool HostSyncFile(int fd);
void HostStartWriteback(int fd);
bool HostSyncFileSystem(const std::string& hostDir);
bool HostSyncDirectory(const std::string& hostDir);
bool HostReplace(const std::string& workPath, const std::string& finalPath);
bool HostKeepSecondName(const std::string& hostPath, const std::string& secondName);

}  // namespace zet
