#include "frame/file_helpers.h"

#include "platform/dos_file.h"

namespace zet {

bool FileExists(std::string_view name) { return !name.empty() && CanOpenForReading(name); }

std::string BackupName(std::string_view path) {
  std::string directory = DosDirectoryPart(path);
  std::string_view file = path.substr(directory.size());
  // The dot is sought after the directory part, so FILES.LST gives FILES.BAK, and a name without a
  // dot is kept whole before ".BAK".
  return directory + std::string(file.substr(0, file.rfind('.'))) + ".BAK";
}

}  // namespace zet
