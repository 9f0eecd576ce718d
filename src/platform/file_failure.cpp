/*
 * Keeps one process-wide record of the latest file error, cleared by a success.
 */
#include "platform/file_failure.h"

#include "platform/run_exit.h"

namespace zet {

FileFailure lastFileFailure;

int NoteFileResult(std::string_view dosPath, int error) {
  if (error == 0) lastFileFailure.Reset();
  else lastFileFailure = {std::string(dosPath), error};
  return error;
}

void TransferFailed(std::string_view dosPath, int error) {
  // Recorded first, because RunTimeError does not come back.
  NoteFileResult(dosPath, error);
  RunTimeError(error);
}

}  // namespace zet
