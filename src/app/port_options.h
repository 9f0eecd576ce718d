#pragma once
// Words beginning with "--" are this port's own; they never reach the
// option-word dispatcher, which sees only the other words, in order.
#include <string>
#include <vector>

namespace zet {

struct PortOptions {
  bool help = false;
  bool version = false;
  bool dryRun = false;  ///< FILELST reports what it would do and changes nothing
  bool check = false;   ///< the configuration checked, nothing run or written
  bool servedDirs = false;  ///< the web server's locations for the file links
  std::vector<std::string> unknown;  ///< "--" words this program does not know
};

struct SplitWords {
  PortOptions options;
  std::vector<std::string> positional;  ///< the option word, configuration file, trace word
};

SplitWords SplitPortOptions(const std::vector<std::string>& words);

}  // namespace zet
