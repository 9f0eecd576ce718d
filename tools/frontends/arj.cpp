// ARJ.EXE a -ja1 -e ARCHIVE FILES... [-zCOMMENT]   ARJ.EXE c ARCHIVE -zCOMMENT
// ARJ.EXE e -y ARCHIVE FILE_ID.DIZ
#include "archive_files.h"
#include "backend.h"
#include "extraction.h"
#include "front_end.h"
#include "work_archive.h"

namespace zet::frontend {

namespace {

/// The host path of the -z comment file; empty without -z.
std::string CommentFile(const Arguments& args) {
  bool given = false;
  for (const std::string& option : args.switches) given = given || SwitchIs(option, "-Z", true);
  if (!given) return {};
  std::string name = SwitchValue(args, "-Z");
  // A bare -z would make arj ask for the comment.
  if (name.empty()) Refuse("-z needs a comment file");
  return NamedFile(name);
}

void RunArjOrRefuse(const std::vector<std::string>& arj) {
  if (RunBackEnd("arj", arj) != 0) Refuse("arj failed");
}

void Add(const Arguments& args, const std::vector<std::string>& names) {
  AllowSwitches(args, {"-JA1", "-E", "-Y", "-Z*"});
  if (names.empty()) Refuse("nothing to do: no files named");
  std::vector<std::string> files = InputFiles(names);
  std::string comment = CommentFile(args);
  // -2d: an MS-DOS archive with DOS dates; -e: names without paths;
  // -ja1: comments not shown.
  WorkArchive work(ArchivePath(args.words[1], ".ARJ", false));
  std::vector<std::string> arj{"a", "-2d", "-e", "-ja1", "-y", work.Path()};
  arj.insert(arj.end(), files.begin(), files.end());
  if (!comment.empty()) arj.push_back("-z" + comment);
  RunArjOrRefuse(arj);
  work.Publish();
}

void Comment(const Arguments& args, const std::vector<std::string>& names) {
  AllowSwitches(args, {"-Y", "-Z*"});
  if (!names.empty()) Refuse("only the archive comment can be set");
  std::string comment = CommentFile(args);
  if (comment.empty()) Refuse("-z needs a comment file");
  WorkArchive work(ArchivePath(args.words[1], ".ARJ", true));
  RunArjOrRefuse({"c", "-y", work.Path(), "-z" + comment});
  work.Publish();
}

}  // namespace

void RunArj(const Arguments& args) {
  std::string command = CommandWord(args);
  if (args.words.size() < 2) Refuse("no archive named");
  std::vector<std::string> rest(args.words.begin() + 2, args.words.end());
  if (command == "A") return Add(args, rest);
  if (command == "C") return Comment(args, rest);
  if (command != "E") Refuse("command " + args.words[0] + " is not supported");
  AllowSwitches(args, {"-Y"});
  std::string wanted = WantedMember(rest);
  ExtractWithUnar(ArchivePath(args.words[1], ".ARJ", true), wanted);
}

}  // namespace zet::frontend
