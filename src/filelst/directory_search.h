#pragma once
// The search of an area's directories for the files that lie there, shared
// by FILELST and EXECCMD: each command is a row of what it does per file.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_file.h"

namespace zet {

struct CurrentArea;

struct DirectorySearch {
  /// Run-log line before the first directory.
  std::string_view heading;
  /// Before the files of a directory, after its "Path =" line, with the
  /// search, whose hidden files and links out of the drives it does not
  /// visit; may be empty.
  std::function<void(std::string_view dir, const NameSearch& names)> startDirectory;
  /// One plain file of the directory, in the order the search returns them.
  std::function<void(std::string_view dir, std::string_view name)> visitFile;
};

/// Every directory of the area in order: SearchDirectory(dir + "\*.*",
/// dir).
void SearchAreaDirs(const CurrentArea& area, const DirectorySearch& search);
/// The plain files matching the pattern, valid 8.3 names only.
void SearchDirectory(std::string_view pattern, std::string_view dir, const DirectorySearch& search);
/// Whether a file may appear in a list: not FILES.LST, no ".BAK" extension,
/// no "FILES" before the dot.
bool IsListableName(std::string_view name);

}  // namespace zet
