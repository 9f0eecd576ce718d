#pragma once
// TRIBBS.SYS, the node's drop file: who is logging on, at which level.
#include <cstdint>
#include <string>

namespace zet {

struct DropFileCaller {
  std::int16_t UserNumber = 0;  ///< the caller's row of USERS.SPF
  std::string Name;
  std::string LevelText;        ///< line 4 with every blank removed
};

/// NodePath + "TRIBBS.SYS": its first four lines, logged. A drop file that
/// cannot be opened ends the run with exit code 2.
DropFileCaller ReadDropFile();

/// The level text names a screen file inside the display directory: only
/// characters DOS allows in a file name (no separator, colon, wildcard,
/// redirection, control character) and no "..".
bool NamesScreenInDisplayDirectory(const std::string& levelText);

}  // namespace zet
