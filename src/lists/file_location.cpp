#include "lists/file_location.h"

#include <algorithm>

#include "platform/dos_path.h"

namespace zet {

std::optional<AreaFile> FindListedFile(const AreaFiles& files, std::string_view name) {
  // Only a plain 8.3 name can be a file of the area: a wildcard or a path in
  // the name column must not find, and link to, some other file.
  if (!IsDos83Name(name)) return std::nullopt;
  return FindInAreaFiles(files, name);
}

// A location without a drive loses only a leading backslash: dropping any
// other first character would cut into the first directory's name.
std::string_view WithoutDrive(std::string_view location) {
  auto colon = location.find(':');
  if (colon != std::string_view::npos) return location.substr(std::min(colon + 2, location.size()));
  if (!location.empty() && (location[0] == '\\' || location[0] == '/')) location.remove_prefix(1);
  return location;
}

}  // namespace zet
