#include "config/config_reader.h"

#include <algorithm>

#include "frame/console.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/run_state.h"
#include "frame/text.h"

namespace zet {

ConfigReaderState config;

void ConfigReaderState::Reset() {
  ConfigFile.Close();
  ConfigLine.clear();
  ConfigKey.clear();
  ConfigValue.clear();
  EndingSection.clear();
}

void OpenConfigFile() {
  config.ConfigFile.Close();
  CheckDos(config.ConfigFile.Open(run.ConfigFileName));
}

void CloseConfigFile() { config.ConfigFile.Close(); }

bool ConfigAtEnd() { return !config.ConfigFile.IsOpen() || config.ConfigFile.AtEnd(); }

namespace {

bool Names(std::span<const std::string_view> keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

std::string ConfigValueOf(std::string_view key, std::string_view raw) {
  const ValueRule& rule = config.Values;
  if (Names(rule.asWritten, key) || !rule.normaliseOthers) return std::string(raw);
  std::string value = StripBlanks(raw);
  return Names(rule.caseKept, key) ? value : UpperCase(value);
}

void ReadConfigLine() {
  if (ConfigAtEnd()) return;
  std::string line = config.ConfigFile.ReadLine();
  auto equals = line.find('=');
  std::string key = equals == std::string::npos ? std::string() : line.substr(0, equals);
  std::string value = equals == std::string::npos ? line : line.substr(equals + 1);
  config.ConfigKey = RemoveChar(UpperCase(key), ' ');
  config.ConfigValue = ConfigValueOf(config.ConfigKey, value);
  config.ConfigLine = RemoveChar(line, ' ');
  if (!config.ConfigLine.empty() && config.ConfigLine[0] == ';') return;
  ConfigEcho();
}

void FailOnConfigLine(int code) { FailWithCode(code, config.ConfigKey, config.ConfigValue); }

void ConfigEcho() {
  SelectConfigWindow();
  GotoXY(1, rows.ConfigRow);
  ConsoleWriteLn("[Current config file line]          ");
  ConsoleWrite(PadRight(config.ConfigKey, 10) + " " + config.ConfigValue);
  rows.ConfigRow = WhereY();
}

namespace {

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

bool StartsSection() { return !config.ConfigLine.empty() && config.ConfigLine[0] == '['; }

}  // namespace

void ReadSections(std::string_view header, const SectionHooks& hooks) {
  rows.Reset();
  OpenConfigFile();
  config.ConfigLine.clear();
  while (!ConfigAtEnd()) {
    Run(hooks.beforeSearch);
    while (UpperCase(config.ConfigLine) != header && !ConfigAtEnd()) {
      ReadConfigLine();
      config.ConfigLine = UpperCase(config.ConfigLine);
    }
    config.ConfigLine.clear();
    Run(hooks.startSection);
    while (!StartsSection() && !ConfigAtEnd()) {
      ReadConfigLine();
      Run(hooks.onLine);
    }
    config.EndingSection = header;
    Run(hooks.endSection);
    config.EndingSection.clear();
  }
  CloseConfigFile();
}

}  // namespace zet
