#pragma once
// The DOS path of the file operation that failed last, so that the report
// of a run-time error can say which file it was and where on the host.
#include <string>
#include <string_view>

namespace zet {

struct FileFailure {
  std::string dosPath;
  int error = 0;  ///< DOS or I/O error number; 0 once a later open succeeded
  void Reset() { *this = FileFailure{}; }
};
extern FileFailure lastFileFailure;

/// Keeps the failure, or forgets the last one when `error` is 0; gives back
/// `error`.
int NoteFileResult(std::string_view dosPath, int error);
/// The same for a failed transfer, then ends the run with that error.
[[noreturn]] void TransferFailed(std::string_view dosPath, int error);

}  // namespace zet
