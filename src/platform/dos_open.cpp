#include "platform/dos_open.h"

#include "platform/directory_cache.h"
#include "platform/dos_path.h"
#include "platform/run_exit.h"
#include "platform/services.h"

namespace zet {

OpenedFile HostOpenDos(std::string_view dosPath, OpenFor purpose) {
  // The names as written are opened at once; only when they do not all
  // exist are the directories searched for names of another case.
  HostPath exact = ExactHostPath(dosPath);
  if (exact.error == 0) {
    OpenedFile file = OpenExisting(exact.path, purpose);
    if (file.error != dos_error::kFileNotFound && file.error != dos_error::kPathNotFound) return file;
  }
  HostPath host = ResolveExisting(dosPath);
  if (host.error != 0) return OpenedFile::Failed(host.error);
  return OpenExisting(host.path, purpose);
}

OpenedFile OpenDosFile(std::string_view dosPath, OpenFor purpose) {
  return services.files->open(dosPath, purpose);
}

OpenedFile CreateDosFile(std::string_view dosPath) {
  HostPath host = ResolveForCreate(dosPath);
  if (host.error != 0) return OpenedFile::Failed(host.error);
  std::string dir = HostParent(host.path);
  std::int64_t before = ModifiedNs(dir);
  OpenedFile file = OpenForCreate(host.path);
  if (file.error != 0) return file;
  UpdateListing(dir, before, {}, HostBaseName(host.path));
  file.hostPath = std::move(host.path);
  return file;
}

}  // namespace zet
