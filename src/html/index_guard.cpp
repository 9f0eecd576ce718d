/*
 * Tells whether a directory about to be emptied is one the program or the board lives in. Both
 * sides are resolved to host directories first, so different DOS spellings of one place still
 * match.
 */
#include "html/index_guard.h"

#include "config/init_settings.h"
#include "frame/run_state.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/environment.h"
#include "platform/host_file.h"

namespace zet {

namespace {

std::string HostDirectory(std::string_view dosDirectory) {
  // An empty DOS directory means the current one. What cannot be resolved becomes an empty text,
  // which the caller tests before comparing.
  HostPath host = ResolveExisting(dosDirectory.empty() ? std::string_view(".") : dosDirectory);
  return host.error == 0 ? host.path : std::string();
}

struct Guarded {
  std::string hostDirectory;
  std::string_view what;
};

}  // namespace

std::string WhatIndexDirHolds(std::string_view directory) {
  std::string index = HostDirectory(directory);
  if (index.empty()) return {};
  const Guarded guarded[] = {
      {HostDirectory(init.TriBBSPath), "the board's data files"},
      {HostDirectory(init.TriBBSPath + "MWORK"), "the board's data files"},
      {HostDirectory(DosDirectoryPart(run.ConfigFileName)), "the configuration file"},
      {HostDirectory("."), "the run log and the work files"},
      {OwnHostDirectory(), "the program's own files"},
  };
  // The first match wins, so the table's order decides which description is given when several
  // entries are the same directory.
  for (const Guarded& g : guarded)
    if (!g.hostDirectory.empty() && SameHostEntry(index, g.hostDirectory)) return std::string(g.what);
  return {};
}

}  // namespace zet
