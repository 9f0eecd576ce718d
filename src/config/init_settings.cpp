#include "config/init_settings.h"

#include "config/config_reader.h"
#include "frame/text.h"

namespace zet {

InitSettings init;

namespace {

void ApplyInitKey(InitSettings& s, const ConfigLine& line, void (*onPath)(const std::string& path)) {
  const std::string& key = line.key;
  const std::string& value = line.value;
  if (key == "BBS") s.BoardName = value;
  if (key == "PATH") {
    // Upper-cased in every edition; a value delivered as written keeps its
    // blanks, a leading one included.
    s.TriBBSPath = UpperCase(value);
    s.NodePath = s.TriBBSPath;
    onPath(s.TriBBSPath);
  }
  if (key == "PATH2NOD") s.NodePath = value;
  if (key == "DISPLAY") s.DisplayPath = value;
  if (key == "NOCPRGHT") s.NoCredits = value;
  if (key == "DEFAULT") s.DefaultCommands = value;
}

void ReadFirstInit(ConfigReader& reader, InitSettings& s, void (*onPath)(const std::string& path)) {
  // The header is matched as written: blanks inside it make another header.
  std::string header;
  while (header != "[INIT]" && !reader.AtEnd()) header = UpperCase(reader.ReadPlainLine());
  const std::string& squeezed = reader.Squeezed();
  while ((squeezed.empty() || squeezed[0] != '[') && !reader.AtEnd()) {
    reader.ReadLine();
    ApplyInitKey(s, reader.Line(), onPath);
  }
}

}  // namespace

InitSettings ReadInitSection(void (*onPath)(const std::string& path)) {
  InitSettings settings;
  ReadConfiguration([&](ConfigReader& reader) { ReadFirstInit(reader, settings, onPath); });
  return settings;
}

}  // namespace zet
