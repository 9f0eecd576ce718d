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

std::int64_t FreeBytesBeside(const std::string& hostPath) {
  struct statvfs facts {};
  if (::statvfs(HostParent(hostPath).c_str(), &facts) != 0) return -1;
  return static_cast<std::int64_t>(facts.f_bavail) * static_cast<std::int64_t>(facts.f_frsize);
}

std::string WhatTheHostSaid(const FileFailure& failure) {
  if (failure.host.error != ENOSPC) return std::strerror(failure.host.error);
  if (failure.host.freeBytes < 0) return "disk full";
  return "disk full: " + std::to_string(failure.host.freeBytes) + " bytes free on its file system";
}

}  // namespace

HostRefusal RefusalNow(std::string hostPath) {
  HostRefusal refusal{std::move(hostPath), errno};
  if (refusal.error == ENOSPC) refusal.freeBytes = FreeBytesBeside(refusal.path);
  return refusal;
}

int NoteFileResult(std::string_view dosPath, int error, const HostRefusal& host) {
  if (error == 0) {
    lastFileFailure.Reset();
    return error;
  }
  lastFileFailure = {std::string(dosPath), error, host};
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
