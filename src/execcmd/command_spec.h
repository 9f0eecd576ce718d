#pragma once
// The operator's command specification of EXECFCMD: an extension, a ",",
// and the command template written once per matching file.
#include <string>
#include <string_view>

namespace zet {

struct CommandSpec {
  std::string extension;        ///< at most three characters; "*" is every file
  std::string commandTemplate;  ///< with "%FILE%" and "%NAME%"; its case as written
  bool operator==(const CommandSpec&) const = default;
};

/// The text before the first "," is the extension (blanks dropped, three
/// characters kept), the rest the template. Without "," the extension is
/// empty and matches no file.
CommandSpec ParseCommandSpec(std::string_view value);

/// The characters after the first "." of the name, at most three; a name
/// without "." gives its first three characters.
std::string FileExtension(std::string_view name);

/// "*" matches every file; otherwise the extensions compare without regard
/// to case.
bool SpecMatches(const CommandSpec& spec, std::string_view name);

/// "%FILE%" becomes the name, "%NAME%" the name up to its first ".", each
/// placeholder in turn from the left, in any case; inserted names are not
/// searched again. A name that begins with "-" is inserted as ".\\" + name,
/// so that no command takes it for an option.
std::string BuildCommandLine(std::string_view commandTemplate, std::string_view name);

}  // namespace zet
