#include "tribbs/area_directories.h"

#include "frame/text.h"
#include "platform/dos_file.h"
#include "platform/dos_name.h"
#include "platform/dos_path.h"
#include "platform/host_file.h"
#include "platform/run_exit.h"

namespace zet {

std::vector<std::string> AreaDirectories(const CurrentArea& area) {
  std::vector<std::string> directories;
  auto add = [&](std::string_view text) {
    std::string directory = StripBlanks(text);
    if (!directory.empty()) directories.push_back(std::move(directory));
  };
  add(area.Path);
  for (const std::string& extra : area.ExtraDir) add(extra);
  return directories;
}

// The list is made from area again, so this must run before area is loaded with the next record.
void ForgetAreaDirectories(const CurrentArea& area) {
  for (const std::string& directory : AreaDirectories(area)) ForgetDirectory(directory);
}

std::string InDirectory(std::string_view directory, std::string_view name) {
  std::string location;
  location.reserve(directory.size() + 1 + name.size());
  location += directory;
  // "C:\FILES" and "A.ZIP" give "C:\FILES\A.ZIP". An empty directory gets no backslash, which
  // would turn the name into one in the root.
  if (!location.empty() && location.back() != '\\' && location.back() != '/') location += '\\';
  return location += name;
}

std::optional<FoundInArea> FindInAreaDirectories(const std::vector<std::string>& directories, std::string_view name,
                                                 FileFacts (*facts)(std::string_view location)) {
  std::optional<FoundInArea> untold;
  for (auto directory = directories.rbegin(); directory != directories.rend(); ++directory) {
    std::string location = InDirectory(*directory, name);
    FileFacts found = facts(location);
    if (found.error == 0) return FoundInArea{std::move(location), found};
    bool missing = found.error == dos_error::kFileNotFound || found.error == dos_error::kPathNotFound;
    if (!missing && !untold) untold = FoundInArea{std::move(location), found};
  }
  return untold;
}

AreaFiles ReadAreaFiles(const CurrentArea& area) {
  AreaFiles files;
  files.directories = AreaDirectories(area);
  for (const std::string& directory : files.directories) {
    HostPath host = ResolveExisting(directory);
    // A directory that does not resolve still adds an entry: the vectors of AreaFiles run in
    // parallel, and FindInAreaFiles uses one index for them.
    files.hostPaths.push_back(host.error == 0 ? host.path : std::string());
    files.spellings.push_back(HostSpelling(directory));
    std::unordered_map<std::string, std::string>& names = files.names.emplace_back();
    // emplace keeps the first host name when two entries share a key.
    for (FoundName& found : FindFileNames(InDirectory(directory, "*.*")).found)
      names.emplace(std::move(found.name), std::move(found.hostName));
  }
  return files;
}

std::optional<AreaFile> FindInAreaFiles(const AreaFiles& files, std::string_view name) {
  std::string upper = DosUpper(name);
  // The test comes before the decrement, so three directories are visited as 2, 1, 0 and an empty
  // list ends at once, without the unsigned index wrapping.
  for (std::size_t i = files.directories.size(); i-- > 0;) {
    auto found = files.names[i].find(upper);
    if (found == files.names[i].end()) continue;
    return AreaFile{InDirectory(files.spellings[i], found->second), JoinHost(files.hostPaths[i], found->second)};
  }
  return std::nullopt;
}

}  // namespace zet
