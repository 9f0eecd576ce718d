#pragma once
// Directories of a process's own in the system's temporary directory (TMPDIR,
// else /tmp): "PREFIX-PID-N", only its owner's to enter, removed with all in
// it when done. Its maker holds an flock on it while it lives: one is a
// leftover only when nobody holds that lock and no process of that id runs
// (the pid may have been reused; a process in another pid namespace cannot
// be seen, but its lock can).
#include <string>
#include <string_view>

#include "platform/host_file.h"

namespace zet {

class TemporaryDirectory {
 public:
  /// Removes what processes now gone left of their "PREFIX-" directories
  /// (never one of another user, never through a symbolic link), then makes
  /// one; Path() is empty when it could not be made.
  explicit TemporaryDirectory(std::string_view prefix);
  /// Removed with everything in it; links in it are removed, not followed.
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  /// Host path; empty when it could not be made.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  UniqueFd lock_;
};

}  // namespace zet
