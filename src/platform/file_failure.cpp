#include "platform/file_failure.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

#include "platform/dos_name.h"
#include "platform/dos_path.h"
#include "platform/host_file.h"
#include "platform/run_exit.h"

namespace zet {

FileFailure lastFileFailure;

namespace {

/// Measured when the write failed: the run's own work files are removed
/// before the report, which would show the room they took as free.
std::int64_t FreeBytesBeside(const std::string& hostPath) {
  struct statvfs facts {};
  if (::statvfs(HostParent(hostPath).c_str(), &facts) != 0) return -1;
  return static_cast<std::int64_t>(facts.f_bavail) * static_cast<std::int64_t>(facts.f_frsize);
}

std::string WhatTheHostSaid(const FileFailure& failure) {
  if (failure.host.error != ENOSPC) return std::strerror(failure.host.error);
  if (failure.freeBytes < 0) return "disk full";
  return "disk full: " + std::to_string(failure.freeBytes) + " bytes free on its file system";
}

}  // namespace

int NoteFileResult(std::string_view dosPath, int error, const HostRefusal& host) {
  if (error == 0) {
    lastFileFailure.Reset();
    return error;
  }
  lastFileFailure = {std::string(dosPath), error, host};
  if (host.error == ENOSPC) lastFileFailure.freeBytes = FreeBytesBeside(host.path);
  return error;
}

void TransferFailed(std::string_view dosPath, int error, const HostRefusal& host) {
  NoteFileResult(dosPath, error, host);
  RunTimeError(error);
}

std::string DescribeFileFailure(const FileFailure& failure) {
  if (failure.host.error == 0) return DescribeDosPath(failure.dosPath);
  return std::string(TrimDosPath(failure.dosPath)) + " -> " + failure.host.path + " (" + WhatTheHostSaid(failure) +
         ")";
}

}  // namespace zet
