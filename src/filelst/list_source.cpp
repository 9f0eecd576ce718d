#include "filelst/list_source.h"

#include "frame/errors.h"
#include "frame/file_helpers.h"
#include "frame/run_state.h"

namespace zet {

void ListSource::Open(std::string_view listPath, PublishSet& set) {
  CheckDos(list_.Open(listPath));
  if (!run.DryRun) CheckDos(backup_.Create(BackupName(listPath), set));
}

bool ListSource::Next(std::string& line) {
  if (!list_.IsOpen() || list_.AtEnd()) return false;
  line = list_.ReadLine();
  if (backup_.IsOpen()) backup_.WriteLine(line);
  return true;
}

void ListSource::KeepBackup() { backup_.Close(); }

}  // namespace zet
