#include "tribbs/area_directories.h"

#include "frame/text.h"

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

std::string InDirectory(std::string_view directory, std::string_view name) {
  std::string location(directory);
  if (!location.empty() && location.back() != '\\' && location.back() != '/') location += '\\';
  return location + std::string(name);
}

std::optional<std::string> FindInAreaDirectories(const CurrentArea& area, std::string_view name,
                                                 bool (*exists)(std::string_view location)) {
  std::optional<std::string> found;
  for (const std::string& directory : AreaDirectories(area)) {
    std::string location = InDirectory(directory, name);
    if (exists(location)) found = std::move(location);
  }
  return found;
}

}  // namespace zet
