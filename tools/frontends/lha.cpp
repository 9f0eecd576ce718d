// LHA.EXE a ARCHIVE FILES...   LHA.EXE e -mc ARCHIVE FILE_ID.DIZ
#include <filesystem>
#include <utility>

#include "archive_files.h"
#include "backend.h"
#include "extraction.h"
#include "front_end.h"
#include "work_archive.h"

namespace zet::frontend {

namespace {

/// jlha keeps the path it is given in the archive: each file is named from
/// its own directory, one jlha run per directory.
void Add(const std::string& archive, const std::vector<std::string>& files) {
  std::vector<std::pair<std::string, std::vector<std::string>>> byDirectory;
  for (const std::string& file : files) {
    std::filesystem::path path(file);
    std::string directory = path.parent_path().string();
    if (byDirectory.empty() || byDirectory.back().first != directory)
      byDirectory.push_back({directory, {"a", archive}});
    byDirectory.back().second.push_back(path.filename().string());
  }
  for (const auto& [directory, jlha] : byDirectory)
    if (RunBackEnd("jlha", jlha, directory) != 0) Refuse("jlha failed");
}

}  // namespace

void RunLha(const Arguments& args) {
  std::string command = CommandWord(args);
  if (args.words.size() < 2) Refuse("no archive named");
  std::vector<std::string> rest(args.words.begin() + 2, args.words.end());
  if (command == "A") {
    AllowSwitches(args, {});
    if (rest.empty()) Refuse("nothing to do: no files named");
    // jlha makes a broken archive and succeeds when an input is missing:
    // InputFiles refuses first.
    std::vector<std::string> files = InputFiles(rest);
    WorkArchive work(ArchivePath(args.words[1], ".LZH", false));
    Add(work.Path(), files);
    return work.Publish();
  }
  if (command != "E") Refuse("command " + args.words[0] + " is not supported");
  AllowSwitches(args, {"-MC"});
  std::string wanted = WantedMember(rest);
  ExtractWithUnar(ArchivePath(args.words[1], ".LZH", true), wanted);
}

}  // namespace zet::frontend
