/*
 * Separates a command line from its redirections in one pass from left to right. Characters
 * outside a redirection are copied unchanged; "PROG A>>LOG<IN" gives the command "PROG A", output
 * LOG with append set, and input IN.
 */
#include "redirections.h"

namespace zet::cmd {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsRedirection(char c) { return c == '<' || c == '>'; }

/// The file name starting at `at` after blanks; `at` ends behind it.
std::string TakeName(std::string_view line, std::size_t& at) {
  while (at < line.size() && IsBlank(line[at])) ++at;
  std::size_t start = at;
  while (at < line.size() && !IsBlank(line[at]) && !IsRedirection(line[at])) ++at;
  return std::string(line.substr(start, at - start));
}

}  // namespace

Redirected SplitRedirections(std::string_view line) {
  Redirected result;
  for (std::size_t at = 0; at < line.size();) {
    char c = line[at];
    if (!IsRedirection(c)) {
      result.command += c;
      ++at;
      continue;
    }
    bool append = c == '>' && at + 1 < line.size() && line[at + 1] == '>';
    at += append ? 2 : 1;
    std::string name = TakeName(line, at);
    // Once set, this stays set, even if a later redirection has a name.
    if (name.empty()) result.missingName = true;
    if (c == '<') {
      result.input = name;
    } else {
      // The last output redirection wins, along with its append setting.
      result.output = name;
      result.append = append;
    }
  }
  return result;
}

}  // namespace zet::cmd
