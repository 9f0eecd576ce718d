#include "execcmd/command_spec.h"

#include <algorithm>

#include "frame/text.h"

namespace zet {

namespace {

inline constexpr std::string_view kFilePlaceholder = "%FILE%";
inline constexpr std::string_view kNamePlaceholder = "%NAME%";
inline constexpr std::size_t kExtensionLength = 3;

}  // namespace

CommandSpec ParseCommandSpec(std::string_view value) {
  std::size_t comma = value.find(',');
  if (comma == std::string_view::npos) return {};
  // A blank can never be part of a DOS extension: "EXECFCMD = ZIP,..." means ZIP.
  std::string extension = RemoveChar(value.substr(0, comma), ' ');
  return {extension.substr(0, kExtensionLength), std::string(value.substr(comma + 1))};
}

std::string FileExtension(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string_view rest = dot == std::string_view::npos ? name : name.substr(dot + 1);
  return std::string(rest.substr(0, kExtensionLength));
}

bool SpecMatches(const CommandSpec& spec, std::string_view name) {
  if (spec.extension == "*") return true;
  return !spec.extension.empty() && UpperCase(spec.extension) == UpperCase(FileExtension(name));
}

std::string BuildCommandLine(std::string_view commandTemplate, std::string_view name) {
  // An upload named "--REMOVE" must not become an option of the command: a
  // name that begins with "-" goes in as a path of the current directory.
  std::string prefix = name.starts_with('-') ? ".\\" : "";
  std::string file = prefix + std::string(name);
  std::string base = prefix + std::string(name.substr(0, name.find('.')));
  std::string result;
  // The template keeps its case, but "%file%" was a placeholder when the
  // whole value was upper-cased: they are looked for in an upper-case copy.
  std::string upper = UpperCase(commandTemplate);
  std::size_t from = 0;
  for (;;) {
    std::size_t fileAt = upper.find(kFilePlaceholder, from);
    std::size_t stem = upper.find(kNamePlaceholder, from);
    std::size_t at = std::min(fileAt, stem);
    if (at == std::string::npos) break;
    bool isFile = at == fileAt;
    result.append(commandTemplate.substr(from, at - from));
    result.append(isFile ? file : base);
    from = at + (isFile ? kFilePlaceholder : kNamePlaceholder).size();
  }
  result.append(commandTemplate.substr(from));
  return result;
}

}  // namespace zet
