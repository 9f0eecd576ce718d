#include "config/config_reader.h"

#include <algorithm>

#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/run_exit.h"

namespace zet {

ValueRule valueRule = kFullValueRule;

namespace {

bool Names(std::span<const std::string_view> keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

bool TakenAsWritten(const ValueRule& rule, std::string_view key) {
  return !rule.normaliseOthers || Names(rule.asWritten, key);
}

std::string ConfigValueOf(const ValueRule& rule, std::string_view key, std::string_view raw) {
  if (TakenAsWritten(rule, key)) return std::string(raw);
  std::string value = StripBlanks(raw);
  return Names(rule.caseKept, key) ? value : UpperCase(value);
}

void ConfigReader::Open(std::string_view fileName) { CheckDos(file_.Open(fileName)); }

bool ConfigReader::AtEnd() { return !file_.IsOpen() || file_.AtEnd(); }

std::string ConfigReader::ReadPlainLine() { return file_.ReadLine(); }

void ConfigReader::ReadLine() {
  if (AtEnd()) return;
  std::string line = file_.ReadLine();
  auto equals = line.find('=');
  std::string key = equals == std::string::npos ? std::string() : line.substr(0, equals);
  std::string value = equals == std::string::npos ? line : line.substr(equals + 1);
  line_.key = RemoveChar(UpperCase(key), ' ');
  line_.value = ConfigValueOf(rule_, line_.key, value);
  squeezed_ = RemoveChar(line, ' ');
  if (!squeezed_.empty() && squeezed_[0] == ';') return;
  ConfigEcho(line_);
}

void ConfigEcho(const ConfigLine& line) {
  SelectConfigWindow();
  GotoXY(1, rows.ConfigRow);
  ConsoleWriteLn("[Current config file line]          ");
  ConsoleWrite(PadRight(line.key, 10) + " " + line.value);
  rows.ConfigRow = WhereY();
}

namespace {

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

bool StartsSection(const std::string& squeezed) { return !squeezed.empty() && squeezed[0] == '['; }

// Until the next header, which `line` then holds.
void ReadOccurrence(ConfigReader& reader, const SectionHooks& hooks, std::string& line) {
  line.clear();
  Run(hooks.startSection);
  while (!StartsSection(line) && !reader.AtEnd()) {
    reader.ReadLine();
    line = reader.Squeezed();
    if (hooks.onLine) hooks.onLine(reader.Line());
  }
}

// A failure at a section's end belongs to the section that ended: the line
// last read is the next section's header.
void EndOccurrence(std::string_view header, const SectionHooks& hooks) {
  try {
    Run(hooks.endSection);
  } catch (RunExit& exit) {
    if (exit.during.empty()) exit.during = "at the end of the config file section : " + std::string(header);
    throw;
  }
}

// The header that ends one occurrence may start the next.
void ReadEveryOccurrence(ConfigReader& reader, std::string_view header, const SectionHooks& hooks) {
  std::string line;  ///< the line last read, without blanks
  while (!reader.AtEnd()) {
    Run(hooks.beforeSearch);
    while (UpperCase(line) != header && !reader.AtEnd()) {
      reader.ReadLine();
      line = reader.Squeezed();
    }
    ReadOccurrence(reader, hooks, line);
    EndOccurrence(header, hooks);
  }
}

}  // namespace

void ReadConfiguration(const std::function<void(ConfigReader& reader)>& read) {
  ConfigReader reader(valueRule);
  reader.Open(run.ConfigFileName);
  try {
    read(reader);
  } catch (RunExit& exit) {
    const ConfigLine& line = reader.Line();
    if (exit.during.empty())
      exit.during = "while reading the config file line : " + (line.key.empty() ? line.value : line.key + " = " + line.value);
    throw;
  }
}

void ReadSections(std::string_view header, const SectionHooks& hooks) {
  rows.Reset();
  ReadConfiguration([&](ConfigReader& reader) { ReadEveryOccurrence(reader, header, hooks); });
}

}  // namespace zet
