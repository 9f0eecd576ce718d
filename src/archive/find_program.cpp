#include "archive/find_program.h"

#include "platform/dos_path.h"
#include "platform/environment.h"
#include "platform/host_file.h"
#include "platform/process.h"

namespace zet {

namespace {

/// Host path of the executable `name` in `directory` (any case), or empty.
std::string ExecutableIn(const std::string& directory, std::string_view name) {
  std::string dosPath = directory.empty() ? std::string(name) : directory + "/" + std::string(name);
  HostPath found = ResolveExisting(dosPath);
  // The resolved path is returned, not the one asked for, because the letter case on disk may
  // differ.
  if (found.error != 0 || !IsExecutableFile(found.path)) return {};
  return found.path;
}

}  // namespace

std::string FrontEndFolder() {
  std::string own = OwnHostDirectory();
  if (own.empty()) return own;
  // Beside the program in the build tree; under lib/ once installed in bin/.
  std::string besideProgram = own + "/frontends";
  // An executable in /usr/bin leads to /usr/lib/zetfl/frontends.
  std::string installed = JoinHost(HostParent(own), "lib/zetfl/frontends");
  // When neither folder exists the one beside the program is returned, so the log still has a
  // place to name.
  return !HostExists(besideProgram) && HostExists(installed) ? installed : besideProgram;
}

std::string SearchedForPrograms() {
  std::string folder = FrontEndFolder();
  return "looked in the current directory, along PATH and in the front-end folder " +
         (folder.empty() ? std::string("(unknown: the program's own directory cannot be told)") : folder);
}

std::string FindProgram(std::string_view name) {
  // zetcmd runs no program by its bare name from the directory it is in.
  if (!ExecutableIn("", name).empty()) return ".\\" + std::string(name);
  return FindProgramIn(HostSearchPath(), name);
}

std::string FindProgramIn(const std::vector<std::string>& directories, std::string_view name) {
  for (const std::string& directory : directories)
    if (std::string found = ExecutableIn(directory, name); !found.empty()) return found;
  std::string folder = FrontEndFolder();
  return folder.empty() ? folder : ExecutableIn(folder, name);
}

}  // namespace zet
