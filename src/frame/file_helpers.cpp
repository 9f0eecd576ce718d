/*
 * Tests for files and manages the ".BAK" copy that stands beside a file; the copy and its removal
 * both take the name from BackupName, so they agree on it.
 */
#include "frame/file_helpers.h"

#include "frame/errors.h"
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

std::string BackupCopy(std::string_view path, const std::function<void(std::string_view)>& eachLine) {
  std::string copyName = BackupName(path);
  TextOut copy;
  CheckDos(copy.Create(copyName));
  TextIn source;
  CheckDos(source.Open(path));
  ForEachLine(source, [&](std::string_view line) {
    copy.WriteLine(line);
    if (eachLine) eachLine(line);
  });
  source.Close();
  copy.Close();
  return copyName;
}

void DeleteBackup(std::string_view path) {
  std::string copyName = BackupName(path);
  // A backup that is not there is no error.
  if (CanOpenForReading(copyName)) EraseFile(copyName);
}

}  // namespace zet
