#pragma once
// A file service with faults: the host's, except where a fault is set.
#include <functional>
#include <string>
#include <vector>

namespace zet {
struct FileService;
}

namespace zet::test {

struct FileFaults {
  /// Writes that succeed before every later one fails with a full disk;
  /// negative for none.
  long writesBeforeFull = -1;
  /// DOS names (the last component, any case) whose opens and creates are
  /// denied (5) for good, as by permissions.
  std::vector<std::string> denied;
  /// Stands for another process's write lock over a host file.
  std::function<bool(const std::string& hostPath)> locked;
  long writes = 0;
};
extern FileFaults fileFaults;

/// Installs the faulty file service, with no fault set yet, for the scope.
class UsingFaultyFiles {
 public:
  UsingFaultyFiles();
  ~UsingFaultyFiles();
  UsingFaultyFiles(const UsingFaultyFiles&) = delete;
  UsingFaultyFiles& operator=(const UsingFaultyFiles&) = delete;

 private:
  const FileService* previous_;
};

}  // namespace zet::test
