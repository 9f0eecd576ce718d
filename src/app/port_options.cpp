#include "app/port_options.h"

namespace zet {

SplitWords SplitPortOptions(const std::vector<std::string>& words) {
  SplitWords split;
  for (const std::string& word : words) {
    if (!word.starts_with("--")) split.positional.push_back(word);
    else if (word == "--help") split.options.help = true;
    else if (word == "--version") split.options.version = true;
    else if (word == "--dry-run") split.options.dryRun = true;
    else if (word == "--check") split.options.check = true;
    else if (word == "--served-dirs") split.options.servedDirs = true;
    else split.options.unknown.push_back(word);
  }
  return split;
}

}  // namespace zet
