#pragma once
// Where the bytes of an output file go. In place, the file is emptied and
// written under its own name. Whole, it is written under a work name beside
// its final name and renamed over it once complete, so that a reader (or the
// next run after a crash) always finds the old file or the new one, never a
// part. Work names begin with a dot: no DOS search, and so no cleaning pass
// over a directory's 8.3 names, ever sees them.
//
// A whole output never writes through what lies at its final name: a
// symbolic link there is replaced by the new file, its target untouched. A
// device or a named pipe there (not a link to one) is written in place, as
// an operator who names /dev/null or a pipe of his own means it.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_file.h"
#include "platform/file_failure.h"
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

class PublishSet;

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
  /// The whole file just created is published with `set`, not on its own.
  void JoinSet(PublishSet& set);
  bool IsOpen() const { return fd_.IsOpen(); }
  /// True while an unfinished whole file is open.
  bool IsWhole() const { return IsOpen() && !work_.empty(); }
  int Fd() const { return fd_.Get(); }
  /// `count` more bytes written: a whole file of no set that grows large
  /// has its writeback started every few MiB, so that the sync at its
  /// commit finds most of it on its way to disk already.
  void Wrote(std::size_t count);
  /// Closes the file; a whole file is synced to disk and put in place, or
  /// handed to its set. False when the host refused (Refusal() says what),
  /// the work file then removed.
  bool Commit();
  /// Closes the file; a whole file's work file is removed.
  void Abandon();
  /// What the host refused last (a create, a write, a sync, the rename).
  const HostRefusal& Refusal() const { return refusal_; }
  /// Keeps errno as the host's refusal of this file; false.
  bool Refused();

 private:
  int Take(OpenedFile file, std::string hostPath);
  int CreateWhole(const std::string& hostPath);
  /// No longer an unfinished whole output.
  void Finished();

  UniqueFd fd_;
  std::string work_;   ///< host path of the work file, empty in place
  std::uint64_t workTag_ = 0;  ///< the random part of its name
  std::string final_;  ///< host path of the file's name
  PublishSet* set_ = nullptr;
  std::uint64_t unstarted_ = 0;  ///< bytes written since the writeback last started
  HostRefusal refusal_;
};

/// How a set's members are on disk before the first of them is renamed: the
/// file system synced once (a site's thousands of pages), or each member's
/// file synced (a list and its backup, the rest of the disk left alone).
enum class SetBarrier { FileSystem, EachFile };

/// Whole outputs published together, as the pages of a web site: each is
/// written and closed on its own, its writeback started then; Publish syncs
/// them all at once and renames them into place back to back, in the order
/// they were closed, so that the last one closed (the index) goes last.
/// Until then, and for ever when the run ends first, the old files stay.
class PublishSet {
 public:
  explicit PublishSet(SetBarrier barrier = SetBarrier::FileSystem) : barrier_(barrier) {}
  /// An unpublished set is abandoned.
  ~PublishSet();
  PublishSet(const PublishSet&) = delete;
  PublishSet& operator=(const PublishSet&) = delete;

  bool Empty() const { return members_.empty(); }
  /// Every member synced and put in place; false when the host refused
  /// (Refusal() says what), the members not yet in place then removed.
  /// `stillWanted`, when given, is asked after the sync, right before the
  /// first rename: when it says no, every work file is removed, the old
  /// files stay, and Publish gives true.
  bool Publish(const std::function<bool()>& stillWanted = {});
  /// The work files of every member removed: the old files stay.
  void Abandon();
  const HostRefusal& Refusal() const { return refusal_; }

 private:
  friend class OutputTarget;
  /// A site's set holds a member per page, thousands of them: each keeps
  /// its final name and the tags its work names are formed from, no more.
  struct Member {
    std::string final;           ///< host name in its directory
    std::uint64_t tag = 0;       ///< of its work file
    std::uint64_t keptTag = 0;   ///< of the second name of the file it replaces; 0: none
    std::uint32_t dir = 0;       ///< in dirs_
    UniqueFd held;               ///< open until synced, in a set synced file by file
  };
  bool SyncsEachFile() const { return barrier_ == SetBarrier::EachFile; }
  /// A work file, named with `workTag`, to be renamed over `finalPath`;
  /// `held` is its descriptor when the set syncs each file, else closed.
  void Add(const std::string& finalPath, std::uint64_t workTag, UniqueFd held);
  bool Barrier();
  std::string FinalPath(const Member& member) const;
  std::string WorkPath(const Member& member, std::uint64_t tag) const;
  /// A second name for every file the set replaces, and those names dropped.
  void KeepReplacedFiles();
  void DropReplacedFiles();
  bool Fail(HostRefusal refusal);
  void Forget();

  SetBarrier barrier_;
  std::vector<std::string> dirs_;
  std::deque<Member> members_;
  HostRefusal refusal_;
};

/// The set published, or the run ended with what the host refused, as for
/// any file that cannot be written.
void PublishOrFail(PublishSet& set, const std::function<bool()>& stillWanted = {});

/// Work files of runs that were killed are removed the next time a file is
/// published into their directory; each directory is looked at once a run.
struct PublishState {
  std::vector<std::string> cleanedDirs;
  std::vector<OutputTarget*> unfinished;  ///< whole outputs open now
  std::vector<PublishSet*> pending;       ///< sets holding closed work files
};
extern PublishState publishState;

/// The end of a failed run: the work files of every whole output still
/// open or waiting in a set (lists kept in the run's state) are removed now,
/// while the platform's state is there to say so, not when the program's
/// state goes.
void AbandonUnfinishedOutputs();

}  // namespace zet
