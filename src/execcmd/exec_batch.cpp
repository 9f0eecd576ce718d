#include "execcmd/exec_batch.h"

#include "platform/dos_path.h"
#include "platform/environment.h"

namespace zet {

namespace {

std::string_view DrivePart(std::string_view path) { return path.substr(0, 2); }
std::string_view AfterDrive(std::string_view path) { return path.substr(std::min<std::size_t>(2, path.size())); }

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

}  // namespace

void WriteDirectoryBlock(TextOut& batch, std::string_view dir) {
  std::string drive(DrivePart(dir)), rest(AfterDrive(dir));
  batch.WriteLine("ECHO =-=-=-=-=-=-=-=-=-=-");
  batch.WriteLine("ECHO Current Disk is : " + drive);
  batch.WriteLine(drive);
  batch.WriteLine("ECHO Current Dir  is : " + rest);
  batch.WriteLine("CD " + rest);
  batch.WriteLine("ECHO ====================");
}

void WriteBatchTail(TextOut& batch, std::string_view ownDirectory) {
  // A directory outside every drive has only its rooted form: no drive line.
  std::string_view rest = ownDirectory;
  if (HasDrive(ownDirectory)) {
    batch.WriteLine(DrivePart(ownDirectory));
    rest = AfterDrive(ownDirectory);
  }
  // The root keeps its "\": a bare "CD " would only show where the batch is.
  if (rest.size() > 1 && rest.back() == '\\') rest.remove_suffix(1);
  batch.WriteLine("CD " + std::string(rest));
}

std::string ProgramDosDirectory() { return HostToDos(OwnHostDirectory()); }

}  // namespace zet
