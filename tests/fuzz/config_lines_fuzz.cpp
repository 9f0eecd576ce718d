// The configuration file under both editions' value rules: every line read
// as key and value, and each command's way through its sections.
#include <algorithm>
#include <cstdlib>
#include <span>

#include "config/config_reader.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_state.h"
#include "fuzz_files.h"
#include "platform/run_exit.h"

namespace {

using namespace zet;

bool HasLowerCase(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}
bool HasBlankOrNul(std::string_view text) { return text.find_first_of(std::string_view(" \0", 2)) != text.npos; }

bool Names(std::span<const std::string_view> keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Keys are compared upper-cased without blanks; a value the rule normalises
// has no blanks or NULs, and is upper case unless the rule keeps its case.
void CheckLine(const ValueRule& rule, const ConfigLine& line) {
  const std::string& key = line.key;
  if (HasLowerCase(key) || key.find(' ') != std::string::npos) std::abort();
  if (!rule.normaliseOthers || Names(rule.asWritten, key)) return;
  const std::string& value = line.value;
  if (HasBlankOrNul(value) || (!Names(rule.caseKept, key) && HasLowerCase(value))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::WriteFuzzFile("ZETFL.CFG", fuzz::InputText(data, size));
  for (const ValueRule& values : {kFullValueRule, kCompactValueRule}) {
    for (std::string_view header : {"[INIT]", "[MKLIST]"}) {
      // The rule is the edition's, installed as the program's main does.
      valueRule = values;
      console.Reset();
      run.Reset();
      run.ConfigFileName = "C:\\ZETFL.CFG";
      try {
        ReadSections(header, {.onLine = [&values](const ConfigLine& line) { CheckLine(values, line); }});
      } catch (const RunExit&) {
        // a read error ends a run the ordinary way
      }
    }
  }
  return 0;
}
