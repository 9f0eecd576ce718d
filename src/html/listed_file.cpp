#include "html/listed_file.h"

#include <algorithm>

#include "frame/text.h"
#include "html/html_text.h"
#include "lists/list_settings.h"
#include "platform/dos_path.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

// The location below its drive, for a link under PATH2FIL. A location
// without a drive loses only a leading backslash: dropping any other first
// character would cut into the first directory's name.
std::string_view WithoutDrive(std::string_view location) {
  auto colon = location.find(':');
  if (colon != std::string_view::npos) return location.substr(std::min(colon + 2, location.size()));
  if (!location.empty() && (location[0] == '\\' || location[0] == '/')) location.remove_prefix(1);
  return location;
}

// Without PATH2FIL the link is a file:// URL a browser on this host opens.
std::string FileLink(const AreaFile& file) {
  const ListSettings& s = listMaker.settings;
  if (s.Path2Fil.empty()) return FileUrl(file.hostPath);
  return LinkUnderPath2Fil(s.Path2Fil, file.spelling);
}

}  // namespace

// The file as the host spells it, so that a web server on a case-sensitive
// file system serves the link; a board whose host names are lower case gets
// the links it always had.
std::string LinkUnderPath2Fil(std::string_view path2fil, std::string_view spelling) {
  std::string link = ToUrlPath(path2fil);
  return link += ToUrlSlashes(WithoutDrive(spelling));
}

std::optional<AreaFile> FindListedFile(const AreaFiles& files, std::string_view name) {
  // Only a plain 8.3 name can be a file of the area: a wildcard or a path in
  // the name column must not find, and link to, some other file.
  if (!IsDos83Name(name)) return std::nullopt;
  return FindInAreaFiles(files, name);
}

void AppendFileCell(std::string& out, std::string_view name, const AreaFiles& files) {
  out += " <TD>";
  if (!listMaker.settings.ForSysop) {
    AppendHtmlText(out, name);
    out += "</TD>";
    return;
  }
  std::optional<AreaFile> location = FindListedFile(files, name);
  if (!location) {
    AppendHtmlText(out, name);
    out += "<BR>File Not found in path</TD>";
    return;
  }
  out += "<A HREF=";
  AppendHtmlText(out, FileLink(*location));
  out += '>';
  AppendHtmlText(out, name);
  out += "</A></TD>";
}

}  // namespace zet
