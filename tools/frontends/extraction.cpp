#include "extraction.h"

#include <filesystem>

#include "backend.h"
#include "frame/text.h"
#include "front_end.h"
#include "platform/dos_path.h"
#include "platform/process.h"
#include "private_directory.h"

namespace zet::frontend {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A description is a few lines; a hostile upload may carry one of
// gigabytes, which would fill the disk and the list.
inline constexpr std::int64_t kLargestDescription = 1024 * 1024;

/// The back-end cannot write more than one byte past the limit, and what
/// passed the limit is refused.
void LimitExtraction() { LimitFileSize(kLargestDescription + 1); }

void RefuseOversized(const fs::path& directory, std::string_view wanted) {
  std::error_code failed;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory, failed))
    if (entry.is_regular_file(failed) && static_cast<std::int64_t>(entry.file_size(failed)) > kLargestDescription)
      Refuse(UpperCase(wanted) + " is larger than 1 MB: not extracted");
}

std::string_view BaseName(std::string_view member) {
  std::size_t separator = member.find_last_of("/\\");
  return separator == std::string_view::npos ? member : member.substr(separator + 1);
}

/// unzip reads member names as wildcard patterns: "[", "*" and "?" (and a
/// leading "-", which it would take for an option) are bracketed.
std::string ZipPattern(std::string_view member) {
  std::string pattern;
  for (std::size_t i = 0; i < member.size(); ++i) {
    char c = member[i];
    bool special = c == '[' || c == '*' || c == '?' || (i == 0 && c == '-');
    pattern += special ? std::string("[") + c + "]" : std::string(1, c);
  }
  return pattern;
}

/// The one file the back-end wrote below `directory` (under whatever name:
/// unar may flatten "DOCS/FILE_ID.DIZ" to "DOCS_FILE_ID.DIZ"), moved to
/// `wanted` (upper case) in the current directory.
void PlaceExtracted(const fs::path& directory, std::string_view wanted) {
  std::vector<fs::path> written;
  std::error_code failed;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory, failed))
    if (entry.is_regular_file(failed)) written.push_back(entry.path());
  if (written.size() != 1)
    Refuse("extraction of " + std::string(wanted) + " failed");
  HostPath target = ResolveForCreate(UpperCase(wanted));
  if (target.error != 0) Refuse("cannot write " + UpperCase(wanted));
  // The temporary directory may lie on another file system: copied beside
  // the target first, then renamed over it.
  std::string beside = target.path + ".$$$";
  fs::copy_file(written[0], beside, fs::copy_options::overwrite_existing, failed);
  if (!failed) fs::rename(beside, target.path, failed);
  if (failed) {
    fs::remove(beside, failed);
    Refuse("cannot write " + UpperCase(wanted));
  }
  ForgetDirectoryListings();
}

}  // namespace

std::size_t ChooseMember(const std::vector<std::string>& names, std::string_view wanted) {
  std::string upper = UpperCase(wanted);
  std::size_t inSubdirectory = kNoMember;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (UpperCase(BaseName(names[i])) != upper) continue;
    if (BaseName(names[i]).size() == names[i].size()) return i;
    if (inSubdirectory == kNoMember) inSubdirectory = i;
  }
  return inSubdirectory;
}

std::string WantedMember(const std::vector<std::string>& names) {
  if (names.size() != 1 || names[0].find_first_of("*?") != std::string::npos)
    Refuse("only one named file can be extracted, such as FILE_ID.DIZ");
  return names[0];
}

void ExtractFromZip(const std::string& hostArchive, std::string_view wanted) {
  int exitCode = 0;
  std::vector<std::string> names = Lines(BackEndOutput("unzip", {"-Z1", hostArchive}, exitCode));
  if (exitCode != 0) Refuse("cannot read the archive " + hostArchive);
  std::size_t member = ChooseMember(names, wanted);
  if (member == kNoMember) Refuse("no " + std::string(wanted) + " in " + hostArchive);
  PrivateDirectory temporary;
  LimitExtraction();
  int result = RunBackEnd("unzip", {"-qq", "-o", "-j", hostArchive, ZipPattern(names[member]), "-d",
                                    temporary.Path().string()});
  RefuseOversized(temporary.Path(), wanted);
  if (result != 0)
    Refuse("extraction of " + std::string(wanted) + " failed");
  PlaceExtracted(temporary.Path(), wanted);
}

void ExtractWithUnar(const std::string& hostArchive, std::string_view wanted) {
  int exitCode = 0;
  std::vector<std::string> names = Lines(BackEndOutput("lsar", {"-nr", hostArchive}, exitCode));
  if (exitCode != 0 || names.empty()) Refuse("cannot read the archive " + hostArchive);
  names.erase(names.begin());  // "ARCHIVE: Format"
  std::size_t member = ChooseMember(names, wanted);
  if (member == kNoMember) Refuse("no " + std::string(wanted) + " in " + hostArchive);
  PrivateDirectory temporary;
  LimitExtraction();
  int result = RunBackEnd("unar", {"-q", "-nr", "-D", "-f", "-o", temporary.Path().string(), "-i",
                                   hostArchive, std::to_string(member)});
  RefuseOversized(temporary.Path(), wanted);
  if (result != 0)
    Refuse("extraction of " + std::string(wanted) + " failed");
  PlaceExtracted(temporary.Path(), wanted);
}

}  // namespace zet::frontend
