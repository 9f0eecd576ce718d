#pragma once
// The redirections of a command line: "<" input, ">" output, ">>" output
// appended, each followed by a file name, wherever they stand in the line.
#include <string>
#include <string_view>

namespace zet::cmd {

struct Redirected {
  std::string command;  ///< the line without its redirections, blanks kept
  std::string input;    ///< file names as written; empty when not redirected
  std::string output;
  bool append = false;
  bool missingName = false;  ///< a "<" or ">" with no file name after it
};

Redirected SplitRedirections(std::string_view line);

}  // namespace zet::cmd
