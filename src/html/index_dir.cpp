#include "html/index_dir.h"

#include "config/config_reader.h"
#include "frame/errors.h"
#include "frame/file_helpers.h"
#include "frame/run_log.h"
#include "html/html_text.h"
#include "html/index_guard.h"
#include "lists/list_settings.h"
#include "platform/cp437.h"
#include "platform/dos_file.h"

namespace zet {

namespace {

inline constexpr std::size_t kCopyBlock = 8192;

std::string CopyNamed(std::string_view name, std::string_view targetName) {
  if (!FileExists(name)) {
    LogLine("  - Error : Action=" + config.ConfigKey + " option=" + config.ConfigValue);
    LogLine("    File " + std::string(name) + " Not Found");
    return {};
  }
  std::string target = listProgram.Index + std::string(targetName);
  LogLine("  - Copying " + std::string(name) + " to " + target);
  CopyFile(name, target);
  return std::string(name);
}

}  // namespace

void CleanIndexDir(std::string_view directory) {
  LogLine(" ■ Cleanup start"_cp);
  std::string holds = WhatIndexDirHolds(directory);
  if (!holds.empty()) {
    LogLine("  ! " + std::string(directory) + " holds " + holds + " : not cleaned");
    return;
  }
  for (const FoundFile& found : FindFiles(std::string(directory) + "*.*")) {
    std::string path = std::string(directory) + found.name;
    BinaryIn file;
    if (file.Open(path) != 0) {
      LogLine("    - " + path + " Not Found ?? getting crazy");
      continue;
    }
    file.Close();
    CheckDos(EraseFile(path));
  }
}

std::string CopyToIndexDir(std::string_view name) { return CopyNamed(name, name); }

// The pages name their images in lower case, which a DOS web server matched
// whatever the case on disk; a Linux one needs the copy named so.
std::string CopyImageToIndexDir(std::string_view name) { return CopyNamed(name, ToUrlPath(name)); }

void CopyFile(std::string_view source, std::string_view target) {
  BinaryIn in;
  // Creating the target would empty the source when both are one file (a
  // FILE2ADD before any INDEX names its own source as target).
  if (in.Open(source) != 0 || SameFile(source, target)) return;
  BinaryOut out;
  if (out.Create(target) != 0) return;
  char block[kCopyBlock];
  for (;;) {
    std::size_t got = in.Read(block, kCopyBlock);
    if (out.Write(block, got) != got || got < kCopyBlock) break;
  }
  out.Close();
}

}  // namespace zet
