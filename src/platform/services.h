#pragma once
// The installed clock, file service and measure of free memory: the host's
// unless a test put in its own. Assigning `services = {}` puts the host's back.
#include <cstdint>

#include "platform/clock.h"
#include "platform/file_service.h"
#include "platform/process.h"

namespace zet {

struct PlatformServices {
  const ClockService* clock = &kHostClock;
  const FileService* files = &kHostFiles;
  std::int64_t (*availableMemory)() = HostAvailableMemoryBytes;
};
extern PlatformServices services;

}  // namespace zet
