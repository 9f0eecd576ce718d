#pragma once
// DOS paths on the host. Every path the program handles is a DOS path:
//   X:\DIR\NAME.EXT  drive X is the host directory in ZETFL_DRIVE_X
//                    (Z: is the host's / unless ZETFL_DRIVE_Z says otherwise)
//   \DIR\NAME        rooted on the host's /
//   DIR\NAME         relative to the current directory
//   X:NAME           relative to drive X's current directory: the process's
//                    when it lies on that drive, else the drive's root
// Backslash and slash both separate components; trailing blanks are ignored
// and a NUL ends the path; ".." never climbs above a drive's root. Each
// component is matched case-insensitively: of names that differ only by
// case the exact one, else the one already upper case, else the first in
// byte order. A name that does not exist yet keeps the case the program
// formed.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zet {

struct HostPath {
  std::string path;  ///< host path, valid when error is 0
  int error = 0;     ///< 0, or DOS error 2 (file) / 3 (path) / 5 (access)
};

/// Host path of an existing file or directory.
HostPath ResolveExisting(std::string_view dosPath);
/// The host path the DOS path names with every name as written, found
/// without looking at the disk: the match ResolveExisting prefers, when it
/// exists.
HostPath ExactHostPath(std::string_view dosPath);

/// The host directory each drive setting was last found to name.
struct DriveRootState {
  struct Root {
    std::string setting, root;
  };
  std::array<Root, 26> roots;
};
extern DriveRootState driveRoots;

/// Host path for a file to create: the directories must exist; the last
/// component is an existing name of any case, or the name as formed.
HostPath ResolveForCreate(std::string_view dosPath);

/// An existing DOS path with each of its names as the host spells it
/// ("C:\FILES\UTIL\ARJ.EXE" for the host's files/util/arj.exe gives
/// "C:\files\util\arj.exe"), drive and separators as written; empty when
/// it does not exist. A path climbing with ".." is given back as written.
std::string HostSpelling(std::string_view dosPath);

/// For messages: the DOS path and the host path it leads to, with what is
/// missing there ("C:\LISTS\A.TXT -> /srv/c/LISTS/A.TXT (no directory
/// /srv/c/LISTS)"), or why it leads nowhere ("D:\A.TXT: drive D: is not
/// mapped: set ZETFL_DRIVE_D").
std::string DescribeDosPath(std::string_view dosPath);

/// The DOS form of a host path: under the drive whose mapped directory is
/// the longest prefix, else under Z:.
std::string HostToDos(std::string_view hostPath);

/// A symbolic link whose target lies outside every drive the environment
/// maps (each ZETFL_DRIVE_X that is set; the root Z: stands for when
/// ZETFL_DRIVE_Z is not set maps nothing here). A stranger's link to
/// anywhere on the host is, for the program, a name DOS could not show.
bool LinksOutOfDrives(const std::string& hostPath);

/// Another program ran (an archiver, a user command) and may have changed
/// any directory: listings that could hide such a change are forgotten.
void ForgetDirectoryListings();

/// A character DOS allows in a file name (the dot apart).
bool IsDosNameChar(unsigned char c);
/// Valid DOS 8.3 name (the only host names the program sees in searches).
bool IsDos83Name(std::string_view name);

}  // namespace zet
