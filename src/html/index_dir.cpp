#include "html/index_dir.h"

#include <algorithm>

#include "frame/errors.h"
#include "frame/file_helpers.h"
#include "frame/run_log.h"
#include "html/html_text.h"
#include "html/index_guard.h"
#include "platform/cp437.h"
#include "platform/dos_file.h"
#include "platform/dos_name.h"
#include "platform/dos_path.h"
#include "platform/file_failure.h"
#include "platform/run_exit.h"

namespace zet {

void SiteState::ResetCleaning() {
  directory.clear();
  old.clear();
  written.clear();
}

namespace {

inline constexpr std::size_t kCopyBlock = 8192;

/// "farea" and the area number, 1000 and up, ".htm", in any case.
bool IsAreaPageName(std::string_view name) {
  std::string upper = DosUpper(name);
  if (!upper.starts_with("FAREA") || !upper.ends_with(".HTM")) return false;
  std::string_view digits = std::string_view(upper).substr(5, upper.size() - 9);
  return digits.size() >= 4 && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

std::string CopyNamed(SiteState& site, std::string_view name, std::string_view target, std::string_view key,
                      std::string_view value) {
  if (!FileExists(name)) {
    LogLine("  - Error : Action=" + std::string(key) + " option=" + std::string(value));
    LogLine("    File " + std::string(name) + " Not Found");
    LogWhere(name);
    return {};
  }
  LogLine("  - Copying " + std::string(name) + " to " + std::string(target));
  CopyFile(site, name, target);
  return std::string(name);
}

}  // namespace

void CleanIndexDir(SiteState& site, std::string_view directory) {
  LogLine(" ■ Cleanup start"_cp);
  site.ResetCleaning();
  std::string holds = WhatIndexDirHolds(directory);
  if (!holds.empty()) {
    LogLine("  ! " + std::string(directory) + " holds " + holds + " : not cleaned");
    return;
  }
  site.directory = std::string(directory);
  for (const FoundFile& found : FindFiles(std::string(directory) + "*.*"))
    site.old.push_back(std::string(directory) + found.name);
  for (const std::string& name : HiddenFiles(directory))
    if (IsAreaPageName(name)) site.old.push_back(std::string(directory) + name);
}

void KeepInIndexDir(SiteState& site, std::string_view dosPath) {
  if (!site.directory.empty()) site.written.insert(DosUpper(dosPath));
}

void FinishIndexDir(SiteState& site) {
  site.open = false;
  PublishOrFail(site.files);
  for (const std::string& path : site.old) {
    if (site.written.contains(DosUpper(path))) continue;
    BinaryIn file;
    if (file.Open(path) != 0) {
      LogLine("    - " + path + " Not Found ?? getting crazy");
      continue;
    }
    file.Close();
    CheckDos(EraseFile(path));
  }
  site.ResetCleaning();
}

std::string CopyToIndexDir(SiteState& site, std::string_view index, std::string_view name, std::string_view key,
                           std::string_view value) {
  return CopyNamed(site, name, std::string(index) + std::string(name), key, value);
}

// The pages name their images in lower case, which a DOS web server matched
// whatever the case on disk; a Linux one needs the copy named so.
std::string CopyImageToIndexDir(SiteState& site, std::string_view index, std::string_view name, std::string_view key,
                                std::string_view value) {
  return CopyNamed(site, name, std::string(index) + ToUrlPath(name), key, value);
}

void CopyFile(SiteState& site, std::string_view source, std::string_view target) {
  BinaryIn in;
  // Creating the target would empty the source when both are one file (a
  // FILE2ADD before any INDEX names its own source as target).
  if (in.Open(source) != 0 || SameFile(source, target)) return;
  BinaryOut out;
  if ((site.open ? out.Create(target, site.files) : out.Create(target, Publish::Whole)) != 0) return;
  KeepInIndexDir(site, target);
  char block[kCopyBlock];
  for (;;) {
    std::size_t got = in.Read(block, kCopyBlock);
    if (out.Write(block, got) != got || got < kCopyBlock) break;
  }
  out.Close();
}

}  // namespace zet
