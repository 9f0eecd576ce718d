#pragma once
// Packing a finished list, or the HTML directory, with an outside archiver.
#include <string>

namespace zet {

struct ListRun;

/// What a list-maker section hands over for archiving.
struct ArchiveJob {
  std::string kind;    ///< ARCCMD
  std::string name;    ///< the list file; ARCFILE for HTMLLIST
  std::string arcDiz;  ///< ARCDIZ
  std::string arcCmt;  ///< ARCCMT
  std::string arcAdd;  ///< ARCADD
  std::string index;   ///< INDEX directory, with its trailing backslash (HTMLLIST)
  bool site = false;   ///< HTMLLIST: the web site from `index`, not the list file
};

/// ARCCMD at the end of a list: the running list maker's list, or its site.
void ArchiveFinishedList(const ListRun& listRun);
/// Writes the archiver's command lines into "zetcomp.bat" and runs it. A
/// site without ARCFILE archives nothing.
void ArchiveList(const ArchiveJob& job);

}  // namespace zet
