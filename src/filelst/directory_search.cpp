#include "filelst/directory_search.h"

#include <string>

#include "frame/display.h"
#include "frame/run_log.h"
#include "platform/dos_file.h"
#include "tribbs/area_directories.h"
#include "tribbs/board_data.h"

namespace zet {

void SearchAreaDirs(const CurrentArea& area, const DirectorySearch& search) {
  LogLine(search.heading);
  for (const std::string& dir : AreaDirectories(area))
    SearchDirectory(dir + "\\*.*", dir, search);
}

void SearchDirectory(std::string_view pattern, std::string_view dir, const DirectorySearch& search) {
  LogLine("     Path = " + std::string(pattern));
  SelectStatusWindow();
  // Only the names are wanted: no file's size or time is looked up.
  NameSearch names = FindFileNames(pattern);
  if (search.startDirectory) search.startDirectory(dir, names);
  for (const FoundName& file : names.found) search.visitFile(dir, file.name);
}

// Compares in capitals only. "FILES", "FILES.TXT" and "OLD.BAK" are refused, while "FILES1.TXT"
// passes because the whole part before the dot must match.
bool IsListableName(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1, 3);
  return name != "FILES.LST" && extension != "BAK" && base != "FILES";
}

}  // namespace zet
