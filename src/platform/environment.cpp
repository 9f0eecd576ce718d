/*
 * Reads and changes the process environment, and derives the program's directory and name from
 * separate sources.
 */
#include "platform/environment.h"

#include <stdlib.h>

#include <filesystem>

namespace zet {

std::string GetEnvironment(std::string_view name) {
  // The temporary string supplies the terminating NUL that a string_view may lack.
  const char* value = ::getenv(std::string(name).c_str());
  return value == nullptr ? std::string() : std::string(value);
}

void SetEnvironment(std::string_view name, std::string_view value) {
  std::string key(name);
  if (value.empty()) ::unsetenv(key.c_str());
  else ::setenv(key.c_str(), std::string(value).c_str(), 1);
}

std::string OwnHostDirectory() {
  std::error_code failed;
  // This link leads to the running executable, whatever argv[0] or the current directory says.
  std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", failed);
  return failed ? std::string() : self.parent_path().string();
}

std::string OwnProgramName(std::string_view argv0) {
  std::size_t slash = argv0.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? argv0 : argv0.substr(slash + 1);
  std::size_t dot = name.rfind('.');
  // Only the last extension goes: "tool.v2.exe" gives "tool.v2", while ".tool" keeps its leading
  // dot.
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

}  // namespace zet
