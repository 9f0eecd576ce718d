#include "platform/dos_name.h"

namespace zet {

std::string DosUpper(std::string_view name) {
  std::string upper(name);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::string_view TrimDosPath(std::string_view path) {
  path = path.substr(0, path.find('\0'));
  while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
  return path;
}

}  // namespace zet
