// PKZIP.EXE -ex ARCHIVE FILES...   PKZIP.EXE ARCHIVE -z < COMMENT
// PKZIP.EXE -z ARCHIVE FILES... < COMMENT   (packing and comment at once)
#include "archive_files.h"
#include "backend.h"
#include "front_end.h"
#include "work_archive.h"
#include "zip_comment.h"

namespace zet::frontend {

void RunPkzip(const Arguments& args) {
  // -a adds (the default anyway), -e<x> chooses a compression: zip -9 serves all.
  AllowSwitches(args, {"-A", "-E*", "-Z"});
  if (args.words.empty()) Refuse("no archive named");
  bool comment = false;
  for (const std::string& given : args.switches) comment = comment || SwitchIs(given, "-Z");
  std::vector<std::string> names(args.words.begin() + 1, args.words.end());
  if (names.empty() && !comment) Refuse("nothing to do: no files named");
  std::vector<std::string> files = InputFiles(names);
  std::string archive = ArchivePath(args.words[0], ".ZIP", files.empty());
  WorkArchive work(archive);
  if (!files.empty()) {
    // -j no paths, -k DOS names and attributes, -X no Unix extra fields.
    std::vector<std::string> zip{"-9", "-j", "-k", "-X", "-q", work.Path()};
    zip.insert(zip.end(), files.begin(), files.end());
    if (RunBackEnd("zip", zip) != 0) Refuse("zip could not pack " + archive);
  }
  if (comment) SetZipComment(work.Path(), CommentFromInput());
  work.Publish();
}

}  // namespace zet::frontend
