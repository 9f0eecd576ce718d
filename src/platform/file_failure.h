#pragma once
// The DOS path of the file operation that failed last, so that the report
// of a run-time error can say which file it was, where on the host, and
// what the host said (a full disk, a refused permission).
#include <cstdint>
#include <string>
#include <string_view>

namespace zet {

/// A host call on a file that failed: the file's host path and errno.
struct HostRefusal {
  std::string path;
  int error = 0;
  std::int64_t freeBytes = -1;  ///< for a full disk: the room left on it then
};
/// The refusal of errno now, for a full disk with the room left beside the
/// file, measured before the run gives up its work files and frees theirs.
HostRefusal RefusalNow(std::string hostPath);

struct FileFailure {
  std::string dosPath;
  int error = 0;  ///< DOS or I/O error number; 0 once a later open succeeded
  HostRefusal host;  ///< empty when the failure is a path that leads nowhere
  void Reset() { *this = FileFailure{}; }
};
extern FileFailure lastFileFailure;

/// Keeps the failure, or forgets the last one when `error` is 0; gives back
/// `error`.
int NoteFileResult(std::string_view dosPath, int error, const HostRefusal& host = {});
/// The same for a failed transfer, then ends the run with that error.
[[noreturn]] void TransferFailed(std::string_view dosPath, int error, const HostRefusal& host = {});
/// For the report: the DOS path, the host path and what went wrong there
/// ("C:\WWW\farea001.htm -> /srv/c/WWW/farea001.htm (disk full: 0 bytes
/// free on its file system)"); for a path that leads nowhere, what is
/// missing (DescribeDosPath).
std::string DescribeFileFailure(const FileFailure& failure);

}  // namespace zet
