/*
 * Reads the caller from the node's drop file and tests whether a level text can be part of a
 * screen's file name. The two are separate steps: ReadDropFile returns the level text untested.
 */
#include "screens/drop_file.h"

#include <algorithm>

#include "config/init_settings.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/run_log.h"
#include "frame/text.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "screens/screen_level.h"

namespace zet {

namespace {

inline constexpr int kDropFileLines = 4;

// Does not return, so ReadDropFile goes on only with an open file.
[[noreturn]] void FailReading(const std::string& path) {
  SelectFullScreen();
  ClrScr();
  LogLine("  ! Error reading : " + path);
  ConsoleWriteLn("Error reading : " + path);
  ConsoleWriteLn();
  ConsoleWriteLn("Exiting whith error-level 2");
  LogWhere(path);
  ExitWithCode(2, "cannot read the drop file " + DescribeDosPath(path));
}

}  // namespace

DropFileCaller ReadDropFile() {
  const std::string path = init.NodePath + "TRIBBS.SYS";
  LogLine(" # Reading Drop file : " + path);
  TextIn file;
  if (file.Open(path) != 0) FailReading(path);
  std::string lines[kDropFileLines];
  // A file with fewer lines leaves the remaining ones empty; that is no error.
  for (std::string& line : lines)
    if (!file.AtEnd()) line = file.ReadLine();
  file.Close();
  DropFileCaller caller;
  caller.UserNumber = Whole16(lines[0]);
  caller.Name = lines[1];
  caller.LevelText = RemoveChar(lines[3], ' ');
  LogLine("   Username :" + ShowControls(lines[1]));
  LogLine("   Seclevel :" + ShowControls(lines[3]));
  return caller;
}

bool NamesScreenInDisplayDirectory(const std::string& levelText) {
  auto nameChar = [](char c) { return c == '.' || IsDosNameChar(static_cast<unsigned char>(c)); };
  // Single dots pass, so "A.B" is accepted and "A..B" is not. An empty text passes both tests.
  return std::all_of(levelText.begin(), levelText.end(), nameChar) && levelText.find("..") == std::string::npos;
}

}  // namespace zet
