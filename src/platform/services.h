#pragma once
// The installed clock and file service: the host's unless a test put in its
// own. Assigning `services = {}` puts the host's back.
#include "platform/clock.h"
#include "platform/file_service.h"

namespace zet {

struct PlatformServices {
  const ClockService* clock = &kHostClock;
  const FileService* files = &kHostFiles;
};
extern PlatformServices services;

}  // namespace zet
