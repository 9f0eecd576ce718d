#pragma once
// Where the bytes of an output file go. In place, the file is emptied and
// written under its own name. Whole, it is written under a work name beside
// its final name and renamed over it once complete, so that a reader (or the
// next run after a crash) always finds the old file or the new one, never a
// part. Work names begin with a dot: no DOS search, and so no cleaning pass
// over a directory's 8.3 names, ever sees them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_file.h"
#include "platform/host_file.h"

namespace zet {

/// A work name of a whole output (of this run or a killed one).
bool IsWorkFileName(std::string_view hostName);

// The same for a file another program writes by its host path (an
// archiver): the work path beside it (leftovers of killed runs there are
// removed first); the work file synced and renamed over the file, false when
// the host refused; a work file given up.
std::string WorkPathBeside(const std::string& hostPath);
bool PublishWorkFile(const std::string& workPath, const std::string& hostPath);
void RemoveWorkFile(const std::string& workPath);

class OutputTarget {
 public:
  OutputTarget() = default;
  /// An unfinished whole file is removed: the old file stays.
  ~OutputTarget();
  OutputTarget(const OutputTarget&) = delete;
  OutputTarget& operator=(const OutputTarget&) = delete;

  /// 0 or a DOS error number, as for creating the file in place: a final
  /// file another process holds write-locked, or one that may not be
  /// written, is refused (5).
  int Create(std::string_view dosPath, Publish mode);
  /// An existing file opened for writing at its end, in place.
  int Append(std::string_view dosPath);
  bool IsOpen() const { return fd_.IsOpen(); }
  /// True while an unfinished whole file is open.
  bool IsWhole() const { return IsOpen() && !work_.empty(); }
  int Fd() const { return fd_.Get(); }
  /// Closes the file; a whole file is synced to disk and put in place. False
  /// when the host refused, the work file then removed. `stillWanted`, when
  /// given, is asked between the sync and the rename: when it says no, the
  /// work file is removed and the old file stays.
  bool Commit(const std::function<bool()>& stillWanted = {});
  /// Closes the file; a whole file's work file is removed.
  void Abandon();

 private:
  int Take(OpenedFile file);
  /// No longer an unfinished whole output.
  void Finished();

  UniqueFd fd_;
  std::string work_;   ///< host path of the work file, empty in place
  std::string final_;  ///< host path it is renamed to
};

/// Work files of runs that were killed are removed the next time a file is
/// published into their directory; each directory is looked at once a run.
struct PublishState {
  std::vector<std::string> cleanedDirs;
  unsigned workFiles = 0;  ///< work names handed out, for unique names
  std::vector<OutputTarget*> unfinished;  ///< whole outputs open now
};
extern PublishState publishState;

/// The end of a failed run: the work files of every whole output still
/// open (a list kept in the run's state) are removed now, while the
/// platform's state is there to say so, not when the program's state goes.
void AbandonUnfinishedOutputs();

}  // namespace zet
