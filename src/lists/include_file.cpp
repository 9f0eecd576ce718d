#include "lists/include_file.h"

#include <string>

#include "frame/console.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/file_helpers.h"
#include "frame/run_log.h"
#include "platform/cp437.h"
#include "platform/dos_path.h"

namespace zet {

namespace {

[[noreturn]] void IncludedFileMissing(std::string_view name) {
  const std::string lines[] = {"ADDFILE line of the Config file",
                               "Included file : " + std::string(name) + " Not Found ..."};
  SelectFullScreen();
  ClrScr();
  for (const std::string& line : lines) {
    ConsoleWriteLn(line);
    LogLine(line);
  }
  LogWhere(name);
  ExitWithCode(3, "included file not found: " + DescribeDosPath(name));
}

}  // namespace

void IncludeFile(TextOut& into, std::string_view name, IncludedText form) {
  if (name.empty()) return;
  if (!FileExists(name)) IncludedFileMissing(name);
  TextIn file;
  CheckDos(file.Open(name));
  std::string converted;
  while (!file.AtEnd()) {
    std::string line = file.ReadLine();
    if (form == IncludedText::AsWritten) {
      into.WriteLine(line);
      continue;
    }
    converted.clear();
    AppendGlyphsUtf8(converted, line);
    into.WriteLine(converted);
  }
}

}  // namespace zet
