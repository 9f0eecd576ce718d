#pragma once
// The directories that hold an area's files: its Path, then its ten extra
// directories, and the search of a file name through them.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dos_file.h"
#include "tribbs/board_data.h"

namespace zet {

/// Path, then ExtraDir 1 to 10, in that order, each with every blank and
/// NUL removed; an empty one is no directory and is left out.
std::vector<std::string> AreaDirectories(const CurrentArea& area);
/// Drops the kept listings of the area's directories, once a walk leaves it.
void ForgetAreaDirectories(const CurrentArea& area);
/// The directory and the name joined by one backslash; board paths often
/// end in one already.
std::string InDirectory(std::string_view directory, std::string_view name);
/// A name found in an area's directories, with what `facts` told of it.
struct FoundInArea {
  std::string location;  ///< the directory and the name as given
  FileFacts facts;
};
/// The name in an area's directories (AreaDirectories), the last one
/// first: the file lies in the last directory where `facts` finds it
/// (error 0), so a file kept in several directories is taken from the last
/// of them. Found nowhere, the name is given with the first error other
/// than a missing file or path (2, 3) met, if any: it may lie where nobody
/// can look.
std::optional<FoundInArea> FindInAreaDirectories(const std::vector<std::string>& directories, std::string_view name,
                                                 FileFacts (*facts)(std::string_view location));
/// The plain files of an area's directories, each directory read once: a
/// thousand names looked up cost a thousand map lookups, not a thousand
/// path resolutions.
struct AreaFiles {
  std::vector<std::string> directories;  ///< AreaDirectories
  /// Per directory: its host path, and its DOS path with each name as the
  /// host spells it (HostSpelling); empty when it does not exist.
  std::vector<std::string> hostPaths, spellings;
  /// Per directory, the host name of each upper-cased 8.3 name a search
  /// finds there.
  std::vector<std::unordered_map<std::string, std::string>> names;
};
AreaFiles ReadAreaFiles(const CurrentArea& area);

/// Where a listed name lies.
struct AreaFile {
  std::string spelling;  ///< its directory and name as the host spells them
  std::string hostPath;
  bool operator==(const AreaFile&) const = default;
};
/// The name in each of the area's directories in turn; the last one that
/// holds it is where the file lies, so a file kept in several directories
/// is taken from the last of them.
std::optional<AreaFile> FindInAreaFiles(const AreaFiles& files, std::string_view name);

}  // namespace zet
