#include "app/site_files_check.h"

#include <algorithm>

#include "platform/dos_file.h"
#include "platform/dos_name.h"
#include "platform/dos_path.h"

namespace zet {

namespace {

// The keys whose file HTMLLIST copies into the INDEX directory, under its
// own name.
constexpr std::string_view kCopiedKeys[] = {"BCKGIMG", "IMGDEF", "IMGTXT", "IMGARC", "IMGIMG", "IMGMUS"};

// One directory, by its DOS path or, where both exist, on the host.
bool SameDirectory(std::string_view a, std::string_view b) {
  return DosUpper(a) == DosUpper(b) || SameFile(a, b);
}

bool IsPage(std::string_view name) {
  return name == "INDEX.HTM" || (name.starts_with("FAREA") && name.ends_with(".HTM"));
}

}  // namespace

void SiteFilesCheck::Own(std::string_view dosPath) {
  if (!dosPath.empty()) own_.insert(DosUpper(dosPath));
}

void SiteFilesCheck::Take(int line, std::string_view key, std::string_view value) {
  if (key == "INDEX" && !value.empty()) {
    current_ = std::string(value);
    indexes_.push_back({line, current_});
  } else if (key == "ARCFILE") {
    Own(value);  // the site packed, wherever it lies
  } else if (current_.empty()) {
    return;  // copied onto itself: no site holds it
  } else if (std::ranges::find(kCopiedKeys, key) != std::end(kCopiedKeys)) {
    if (!value.empty()) Own(current_ + std::string(value));
  } else if (key == "FILE2ADD") {
    for (std::string_view rest = value;;) {
      std::size_t comma = rest.find(',');
      if (!rest.substr(0, comma).empty()) Own(current_ + std::string(rest.substr(0, comma)));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
}

void SiteFilesCheck::TakeFeed(int line, std::string_view dosPath) {
  if (dosPath.empty()) return;
  feeds_.push_back({line, std::string(dosPath)});
  Own(dosPath);  // reported below, not among the operator's files
}

std::vector<SiteFinding> SiteFilesCheck::Findings() const {
  std::vector<SiteFinding> findings;
  // HTMLLIST erases the feed whenever it makes the site, in ALL right after
  // LASTUP wrote it.
  for (const Feed& feed : feeds_)
    for (const Index& index : indexes_)
      if (SameDirectory(DosDirectoryPart(feed.path), index.directory)) {
        findings.push_back({feed.line, "FEED " + feed.path + " lies in the INDEX directory " + index.directory +
                                           " of line " + std::to_string(index.line) +
                                           ", which HTMLLIST empties: give the feed a directory of its own"});
        break;
      }
  std::unordered_set<std::string> reported;
  for (const Index& index : indexes_) {
    if (!reported.insert(DosUpper(index.directory)).second) continue;
    if (ResolveExisting(index.directory).error != 0) continue;
    std::string others;
    for (const FoundFile& file : FindFiles(index.directory + "*.*"))
      if (!IsPage(file.name) && !own_.contains(DosUpper(index.directory + file.name)))
        others += (others.empty() ? "" : ", ") + file.name;
    if (!others.empty())
      findings.push_back({index.line, "INDEX " + index.directory + " holds other files, which HTMLLIST erases: " + others});
  }
  return findings;
}

}  // namespace zet
