#pragma once
// An archive is changed under a work name beside it and put in place only
// once the back-end has finished it, so that a failure, or a run stopped
// half-way, leaves the old archive whole.
#include <string>

namespace zet::frontend {

class WorkArchive {
 public:
  /// An existing archive is copied to the work name first: the back-end
  /// adds to it, as to the archive itself.
  explicit WorkArchive(std::string hostArchive);
  /// The work file of an archive not put in place is removed.
  ~WorkArchive();
  WorkArchive(const WorkArchive&) = delete;
  WorkArchive& operator=(const WorkArchive&) = delete;

  /// Host path for the back-end to work on.
  const std::string& Path() const { return work_; }
  /// Synced and renamed over the archive.
  void Publish();

 private:
  std::string archive_, work_;
};

}  // namespace zet::frontend
