#include "config/config_reader.h"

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
}

void OpenConfigFile() {
  config.ConfigFile.Close();
  CheckDos(config.ConfigFile.Open(run.ConfigFileName));
}

void CloseConfigFile() { config.ConfigFile.Close(); }

bool ConfigAtEnd() { return !config.ConfigFile.IsOpen() || config.ConfigFile.AtEnd(); }

void ReadConfigLine() {
  if (ConfigAtEnd()) return;
  std::string line = config.ConfigFile.ReadLine();
  auto equals = line.find('=');
  std::string key = equals == std::string::npos ? std::string() : line.substr(0, equals);
  std::string value = equals == std::string::npos ? line : line.substr(equals + 1);
  config.ConfigKey = RemoveChar(UpperCase(key), ' ');
  if (config.ConfigKey == "BBS") config.ConfigValue = value;
  // The operator's command keeps its case: on Linux "unzip -t" is not "UNZIP -T".
  else if (config.ConfigKey == "EXECFCMD") config.ConfigValue = value;
  else config.ConfigValue = UpperCase(StripBlanks(value));
  config.ConfigLine = RemoveChar(line, ' ');
  if (!config.ConfigLine.empty() && config.ConfigLine[0] == ';') return;
  ConfigEcho();
}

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
    Run(hooks.endSection);
  }
}

}  // namespace zet
