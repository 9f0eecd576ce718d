#include "html/listed_file.h"

#include <algorithm>

#include "frame/text.h"
#include "html/html_text.h"
#include "lists/list_settings.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "tribbs/area_directories.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

// A plain file of that exact 8.3 name, as a search for it would find; the
// lookup goes through the kept directory listing, not a fresh scan per
// entry, which would cost a whole directory read for every listed file.
bool IsPlainFile(std::string_view location) { return StatFile(location).error == 0; }

// The location below its drive, for a link under PATH2FIL. A location
// without a drive loses only a leading backslash: dropping any other first
// character would cut into the first directory's name.
std::string WithoutDrive(std::string_view location) {
  auto colon = location.find(':');
  if (colon != std::string_view::npos) return std::string(location.substr(std::min(colon + 2, location.size())));
  if (!location.empty() && (location[0] == '\\' || location[0] == '/')) location.remove_prefix(1);
  return std::string(location);
}

// The file as the host spells it, so that a web server on a case-sensitive
// file system serves the link; a board whose host names are lower case gets
// the links it always had. Without PATH2FIL the link is a file:// URL a
// browser on this host opens.
std::string FileLink(const std::string& location) {
  const ListSettings& s = listMaker.settings;
  if (s.Path2Fil.empty()) return FileUrl(ResolveExisting(location).path);
  return ToUrlPath(s.Path2Fil) + ToUrlSlashes(WithoutDrive(HostSpelling(location)));
}

}  // namespace

std::optional<std::string> FindListedFile(std::string_view name) {
  // Only a plain 8.3 name can be a file of the area: a wildcard or a path in
  // the name column must not find, and link to, some other file.
  if (!IsDos83Name(name)) return std::nullopt;
  return FindInAreaDirectories(board.area, name, IsPlainFile);
}

std::string FileCell(std::string_view name) {
  std::string text = HtmlText(name);
  if (listMaker.settings.ForSysop != "Y") return " <TD>" + text + "</TD>";
  std::optional<std::string> location = FindListedFile(name);
  if (!location) return " <TD>" + text + "<BR>File Not found in path</TD>";
  return " <TD><A HREF=" + HtmlText(FileLink(*location)) + ">" + text + "</A></TD>";
}

}  // namespace zet
