#pragma once
// Another process holding a POSIX lock on a file, as a node of the board
// does while it writes.
#include <filesystem>
#include <string>

namespace zet::test {

class LockHolder {
 public:
  /// Locks `file` ("whole" write lock, "range" write lock over bytes 5-14,
  /// "read" shared lock) and returns once the lock is held.
  LockHolder(const std::filesystem::path& file, const std::string& kind);
  /// Lets the lock go and waits until it is gone.
  ~LockHolder();
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

 private:
  std::filesystem::path signals_;
};

}  // namespace zet::test
