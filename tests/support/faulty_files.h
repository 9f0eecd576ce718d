#pragma once
// A file service with faults: the host's, except where a fault is set. It
// also watches every publish: a work file put in place while bytes written
// to it were not yet synced is a sync lost, which a power cut would show as
// a file cut short under its final name.
#include <functional>
#include <map>
#include <set>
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
  /// Syncs report success and do nothing, as on a disk that loses them.
  bool losesSyncs = false;
  /// Above 0: every sync fails with this errno (EIO: the data never
  /// reached the disk).
  int syncError = 0;
  /// Called with a work file's host path just before it is created, to put
  /// something at that name first.
  std::function<void(const std::string& hostPath)> beforeWorkCreate;
  /// The errno a read of this host directory fails with (EACCES for rights
  /// taken away, EIO for a failing disk); 0 reads it.
  std::function<int(const std::string& hostDir)> directoryReadError;

  long writes = 0;
  /// Host directories asked for, in order, whether their read failed or not.
  std::vector<std::string> directoriesRead;
  /// Work files renamed into place with unsynced bytes, in order.
  std::vector<std::string> renamedUnsynced;
  std::map<int, std::string> workFiles;  ///< host path by descriptor
  std::set<std::string> unsynced;        ///< work files written since their last sync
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
