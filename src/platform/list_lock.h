#pragma once
// One writer per FILES.LST. FILELST runs started from different directories
// (two nodes' events, cron and the sysop at once) rebuild the same lists: a
// run holds a list's lock from before it reads the list until its last
// publish, so that they take turns per list.
//
// The lock is an flock on a lock file beside the list, not a lock on the
// list itself: every open of the board's files probes them for fcntl write
// locks (the sharing rule, host_file.cpp), and on NFS an flock is an fcntl
// lock, so a locked list would turn away the board and the list makers that
// only read it. The lock file's name begins with a dot, so that no DOS
// search shows it, and it is no work file's name (IsWorkFileName), so that
// no cleaning pass takes it for a leftover: ".FILES.LST.lock" beside
// FILES.LST.
#include <functional>
#include <string>
#include <string_view>

#include "platform/file_lock.h"

namespace zet {

/// A lock file's name, a list's or a run's (".zetfl.lock").
bool IsLockFileName(std::string_view hostName);

struct ListLock {
  UniqueFd fd;          ///< open while the lock is held
  std::string dosPath;  ///< of the lock file, for messages
  int error = 0;        ///< the DOS error number when it is not held
  bool notPlain = false;  ///< something else than a plain file lies at its name
  /// Nothing could be locked because the list's directory is missing: no
  /// list can be written there either.
  bool noDirectory = false;
};

/// Takes the lock of the list at `dosListPath` (see TakeFileLock), held
/// while the result lives.
ListLock TakeListLock(std::string_view dosListPath, const std::function<void()>& waiting);

}  // namespace zet
