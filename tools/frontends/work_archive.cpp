/*
 * Lets a back-end change a work file in place of the archive itself; Publish moves it over the
 * archive, and destruction without Publish deletes it.
 */
#include "work_archive.h"

#include <filesystem>

#include "front_end.h"
#include "platform/output_target.h"

namespace zet::frontend {

WorkArchive::WorkArchive(std::string hostArchive)
    : archive_(std::move(hostArchive)), work_(WorkPathBeside(archive_)) {
  std::error_code failed;
  if (std::filesystem::exists(archive_, failed))
    std::filesystem::copy_file(archive_, work_, failed);
  if (failed) Refuse("cannot copy " + archive_ + " to work on");
}

WorkArchive::~WorkArchive() {
  if (!work_.empty()) RemoveWorkFile(work_);
}

void WorkArchive::Publish() {
  if (!PublishWorkFile(work_, archive_)) Refuse("cannot write " + archive_);
  // An empty name tells the destructor that no work file is left to remove.
  work_.clear();
}

}  // namespace zet::frontend
