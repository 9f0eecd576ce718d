#pragma once
// Directories held open while a walk opens one file after another in them
// (the files an area's list names): a name in one is opened relative to it,
// not looked up down the whole path again. A held directory is the one its
// path named when the hold began.
#include <string>
#include <vector>

struct stat;

namespace zet {

struct HeldDirectory {
  std::string hostPath;
  int fd;
};

struct HeldDirectoriesState {
  std::vector<HeldDirectory> held;  ///< innermost hold last
};
extern HeldDirectoriesState heldDirectories;

/// Holds those of the DOS directories that exist, for its lifetime.
class HoldDirectories {
 public:
  explicit HoldDirectories(const std::vector<std::string>& dosDirectories);
  ~HoldDirectories();
  HoldDirectories(const HoldDirectories&) = delete;
  HoldDirectories& operator=(const HoldDirectories&) = delete;

 private:
  std::size_t outer_;  ///< how many were held before this hold
};

/// open(2) of a host path: relative to the held directory it lies in, if any.
int OpenHostPath(const std::string& hostPath, int flags);
/// fstatat(2) of a host path the same way (flags: AT_SYMLINK_NOFOLLOW or 0).
int StatHostPath(const std::string& hostPath, struct stat& facts, int flags);

}  // namespace zet
