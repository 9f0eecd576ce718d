// RAR.EXE a -ep -y -c- -std ARCHIVE FILES...   RAR.EXE C -y -c- -std ARCHIVE =COMMENT
// RAR.EXE e -y -c- ARCHIVE FILE_ID.DIZ
// Debian has no free RAR packer: packing needs an operator's own rar.
#include "archive_files.h"
#include "backend.h"
#include "extraction.h"
#include "front_end.h"
#include "work_archive.h"
#include "platform/process.h"

namespace zet::frontend {

namespace {

void RunOperatorsRar(const std::vector<std::string>& rar) {
  if (FindHostExecutable("rar").empty())
    Refuse("packing RAR archives needs the operator's own rar on the PATH");
  if (RunBackEnd("rar", rar) != 0) Refuse("rar failed");
}

/// The "=FILE" word of the comment command.
std::string CommentFile(const std::vector<std::string>& names) {
  if (names.size() != 1 || !names[0].starts_with('=') || names[0].size() < 2)
    Refuse("the comment is given as =FILE");
  return NamedFile(names[0].substr(1));
}

}  // namespace

void RunRar(const Arguments& args) {
  std::string command = CommandWord(args);
  if (args.words.size() < 2) Refuse("no archive named");
  std::vector<std::string> rest(args.words.begin() + 2, args.words.end());
  if (command == "A") {
    AllowSwitches(args, {"-EP", "-Y", "-C-", "-STD"});
    if (rest.empty()) Refuse("nothing to do: no files named");
    std::string archive = ArchivePath(args.words[1], ".RAR", false);
    std::vector<std::string> files = InputFiles(rest);
    WorkArchive work(archive);
    std::vector<std::string> rar{"a", "-ep", "-y", "-c-", work.Path()};
    rar.insert(rar.end(), files.begin(), files.end());
    RunOperatorsRar(rar);
    return work.Publish();
  }
  if (command == "C") {
    AllowSwitches(args, {"-Y", "-C-", "-STD"});
    std::string comment = CommentFile(rest);
    WorkArchive work(ArchivePath(args.words[1], ".RAR", true));
    RunOperatorsRar({"c", "-y", "-c-", "-z" + comment, work.Path()});
    return work.Publish();
  }
  if (command != "E") Refuse("command " + args.words[0] + " is not supported");
  AllowSwitches(args, {"-Y", "-C-"});
  std::string wanted = WantedMember(rest);
  ExtractWithUnar(ArchivePath(args.words[1], ".RAR", true), wanted);
}

}  // namespace zet::frontend
