#include "platform/dos_file.h"

#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "platform/directory_cache.h"
#include "platform/file_failure.h"
#include "platform/dos_name.h"
#include "platform/dos_open.h"
#include "platform/dos_path.h"
#include "platform/host_facts.h"
#include "platform/host_file.h"
#include "platform/run_exit.h"
#include "platform/services.h"

namespace zet {

int HostEraseDos(std::string_view dosPath) {
  HostPath host = ResolveExisting(dosPath);
  if (host.error != 0) return host.error;
  std::string dir = HostParent(host.path);
  // Must be read before the unlink, which alters the stamp; UpdateListing compares this value with
  // the one in the kept listing.
  std::int64_t before = ModifiedNs(dir);
  if (::unlink(host.path.c_str()) != 0) return DosErrorOf(errno);
  UpdateListing(dir, before, HostBaseName(host.path), {});
  return 0;
}

int HostRenameDos(std::string_view fromDos, std::string_view toDos) {
  HostPath from = ResolveExisting(fromDos);
  if (from.error != 0) return from.error;
  // The source is resolved first, so when both names are bad the caller gets the source's error.
  HostPath to = ResolveForCreate(toDos);
  if (to.error != 0) return to.error;
  // DOS never renames over an existing file; the host would replace it.
  if (HostExists(to.path)) return dos_error::kAccessDenied;
  std::string fromDir = HostParent(from.path), toDir = HostParent(to.path);
  std::int64_t fromBefore = ModifiedNs(fromDir), toBefore = ModifiedNs(toDir);
  if (::rename(from.path.c_str(), to.path.c_str()) != 0) return DosErrorOf(errno);
  // One directory needs a single update: the first call renews the listing's stamp, so a second
  // call with the old stamp would find a mismatch and drop the listing.
  if (fromDir == toDir) {
    UpdateListing(fromDir, fromBefore, HostBaseName(from.path), HostBaseName(to.path));
  } else {
    UpdateListing(fromDir, fromBefore, HostBaseName(from.path), {});
    UpdateListing(toDir, toBefore, {}, HostBaseName(to.path));
  }
  return 0;
}

bool CanOpenForReading(std::string_view dosPath) {
  return OpenDosFile(dosPath, OpenFor::Reading).error == 0;
}

FileFacts HostStatDos(std::string_view dosPath) {
  // The names as written are looked up at once, in the held directory when
  // a walk holds it; other spellings only when they are not there.
  HostPath exact = ExactHostPath(dosPath);
  if (exact.error == 0) {
    FileFacts facts = VisibleFileFacts(exact.path);
    if (facts.error != dos_error::kFileNotFound && facts.error != dos_error::kPathNotFound) return facts;
  }
  HostPath host = ResolveExisting(dosPath);
  if (host.error != 0) return FileFacts{host.error, 0, {}};
  return VisibleFileFacts(host.path);
}

bool SameFile(std::string_view dosA, std::string_view dosB) {
  HostPath a = ResolveExisting(dosA);
  HostPath b = ResolveExisting(dosB);
  // Two names that both fail to resolve do not count as the same file.
  return a.error == 0 && b.error == 0 && SameHostEntry(a.path, b.path);
}

int EraseFile(std::string_view dosPath) { return NoteFileResult(dosPath, services.files->erase(dosPath)); }

int RenameFile(std::string_view fromDos, std::string_view toDos) {
  return services.files->rename(fromDos, toDos);
}

FileFacts StatFile(std::string_view dosPath) { return services.files->stat(dosPath); }

std::vector<FoundFile> FindFiles(std::string_view dosPattern) { return services.files->find(dosPattern); }

NameSearch FindFileNames(std::string_view dosPattern) { return services.files->findNames(dosPattern); }

std::string DosDirectoryPart(std::string_view dosPath) {
  std::size_t end = dosPath.find_last_of("\\/:");
  // The separator is kept so that a file name can be appended directly: C:\FILES\A.ZIP gives
  // C:\FILES\, C:A.ZIP gives C: and a bare A.ZIP gives an empty string.
  return std::string(end == std::string_view::npos ? std::string_view() : dosPath.substr(0, end + 1));
}

}  // namespace zet
