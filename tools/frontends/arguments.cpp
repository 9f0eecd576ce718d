/*
 * Splits a command line into switches and words and answers the front-ends' questions about them.
 * Switches are stored as written and upper-cased only for comparison, so a file name inside one
 * keeps its case.
 */
#include "arguments.h"

#include "frame/text.h"
#include "front_end.h"

namespace zet::frontend {

Arguments ParseArguments(const std::vector<std::string>& args) {
  Arguments parsed;
  for (const std::string& arg : args) {
    if (arg.empty()) continue;
    // A lone "-" is a word, not a switch.
    if (arg.size() > 1 && arg[0] == '-') parsed.switches.push_back(arg);
    else parsed.words.push_back(arg);
  }
  return parsed;
}

// Only the given switch is upper-cased; name must already be upper case or nothing matches.
bool SwitchIs(std::string_view given, std::string_view name, bool withValue) {
  std::string upper = UpperCase(given);
  return withValue ? upper.starts_with(name) : upper == name;
}

void AllowSwitches(const Arguments& args, const std::vector<std::string_view>& known) {
  for (const std::string& given : args.switches) {
    bool allowed = false;
    for (std::string_view name : known) {
      bool withValue = name.ends_with('*');
      if (withValue) name.remove_suffix(1);
      allowed = allowed || SwitchIs(given, name, withValue);
    }
    if (!allowed) Refuse("switch " + given + " is not supported");
  }
}

std::string SwitchValue(const Arguments& args, std::string_view name) {
  for (const std::string& given : args.switches)
    if (SwitchIs(given, name, true) && given.size() > name.size()) return given.substr(name.size());
  return {};
}

std::string CommandWord(const Arguments& args) {
  if (args.words.empty()) Refuse("no command given");
  return UpperCase(args.words[0]);
}

}  // namespace zet::frontend
