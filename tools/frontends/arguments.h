#pragma once
// A DOS archiver's command line: switches ("-x", any case) in any position,
// the other words in order. Empty arguments are skipped.
#include <string>
#include <string_view>
#include <vector>

namespace zet::frontend {

struct Arguments {
  std::vector<std::string> switches;  ///< as written
  std::vector<std::string> words;
};

Arguments ParseArguments(const std::vector<std::string>& args);

/// The switch upper-cased equals `name` ("-EX"), or begins with it when
/// `withValue` ("-Z" of "-zCMT.TXT").
bool SwitchIs(std::string_view given, std::string_view name, bool withValue = false);

/// Refuses every switch that is none of `known` (upper case, a trailing "*"
/// admits a value: "-Z*", "-E*").
void AllowSwitches(const Arguments& args, const std::vector<std::string_view>& known);

/// The value of the first switch `name` that has one ("-zCMT.TXT" gives
/// "CMT.TXT"); empty when there is none.
std::string SwitchValue(const Arguments& args, std::string_view name);

/// The command word (first word) upper-cased; refused when missing.
std::string CommandWord(const Arguments& args);

}  // namespace zet::frontend
