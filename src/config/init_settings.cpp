#include "config/init_settings.h"

#include "config/config_reader.h"
#include "frame/text.h"

namespace zet {

InitSettings init;

namespace {

void ApplyInitKey(const std::string& key, const std::string& value, void (*onPath)()) {
  if (key == "BBS") init.BoardName = value;
  if (key == "PATH") {
    // Upper-cased in every edition; a value delivered as written keeps its
    // blanks, a leading one included.
    init.TriBBSPath = UpperCase(value);
    init.NodePath = init.TriBBSPath;
    onPath();
  }
  if (key == "PATH2NOD") init.NodePath = value;
  if (key == "DISPLAY") init.DisplayPath = value;
  if (key == "NOCPRGHT") init.NoCredits = value;
  if (key == "DEFAULT") init.DefaultCommands = value;
}

}  // namespace

void ReadInitSection(void (*onPath)()) {
  OpenConfigFile();
  config.ConfigLine.clear();
  init.BoardName.clear();
  init.TriBBSPath.clear();
  // The header is matched as written: blanks inside it make another header.
  while (config.ConfigLine != "[INIT]" && !ConfigAtEnd())
    config.ConfigLine = UpperCase(config.ConfigFile.ReadLine());
  config.ConfigLine.clear();
  while ((config.ConfigLine.empty() || config.ConfigLine[0] != '[') && !ConfigAtEnd()) {
    ReadConfigLine();
    ApplyInitKey(config.ConfigKey, config.ConfigValue, onPath);
  }
  CloseConfigFile();
}

}  // namespace zet
