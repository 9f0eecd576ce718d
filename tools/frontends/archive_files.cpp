/*
 * Turns the archive and file names of a command line into host paths, and refuses those that
 * cannot be resolved. Names are looked up as DOS paths first, and an existing match counts only if
 * it is a regular file, so a directory is not taken for an archive or an input.
 */
#include "archive_files.h"

#include <filesystem>

#include "front_end.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"

namespace zet::frontend {

namespace {

// The colon counts as a separator, so in "C:FILE" the name starts at index 2.
std::size_t NameStart(std::string_view path) {
  std::size_t separator = path.find_last_of("\\/:");
  return separator == std::string_view::npos ? 0 : separator + 1;
}

bool IsPlainFile(const std::string& hostPath) {
  std::error_code failed;
  return std::filesystem::is_regular_file(hostPath, failed);
}

}  // namespace

std::string ArchivePath(std::string_view name, std::string_view extension, bool mustExist) {
  std::string dosName(name);
  // The search starts at the name, so a dot in a directory does not count as an extension: with
  // ".ZIP", "A.B\FILES" becomes "A.B\FILES.ZIP".
  if (dosName.find('.', NameStart(dosName)) == std::string::npos) dosName += extension;
  HostPath existing = ResolveExisting(dosName);
  if (existing.error == 0 && IsPlainFile(existing.path)) return existing.path;
  if (mustExist) Refuse("archive " + std::string(name) + " not found");
  HostPath created = ResolveForCreate(dosName);
  if (created.error != 0) Refuse("cannot make archive " + dosName);
  return created.path;
}

std::vector<std::string> InputFiles(const std::vector<std::string>& names) {
  std::vector<std::string> files;
  for (const std::string& name : names) {
    if (name.find_first_of("*?", NameStart(name)) == std::string::npos) {
      files.push_back(NamedFile(name));
      continue;
    }
    std::vector<FoundFile> found = FindFiles(name);
    if (found.empty()) Refuse("no file matches " + name);
    // The directory part is put back as written before each match is resolved: "DIR\*.*" gives
    // "DIR\", a bare pattern gives nothing.
    std::string directory = name.substr(0, NameStart(name));
    for (const FoundFile& file : found) files.push_back(NamedFile(directory + file.name));
  }
  return files;
}

std::string NamedFile(std::string_view name) {
  HostPath file = ResolveExisting(name);
  if (file.error != 0 || !IsPlainFile(file.path)) Refuse(std::string(name) + " not found");
  return file.path;
}

}  // namespace zet::frontend
