#pragma once
// The DOS file service: every open, create, write, search, erase and rename
// of a DOS path goes through the one installed table, as an operating-system
// layer of methods. The host's table is installed by default; a test puts in
// its own (a full disk, a denied open, another process's lock) and calls the
// host's for everything else.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_file.h"
#include "platform/host_file.h"

namespace zet {

class OutputTarget;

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

}  // namespace zet
