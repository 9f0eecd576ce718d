#include "html/listed_file.h"


#include "frame/text.h"
#include "html/html_text.h"
#include "lists/list_settings.h"
#include "platform/dos_path.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

// Without PATH2FIL the link is a file:// URL a browser on this host opens.
std::string FileLink(const ListSettings& s, const AreaFile& file) {
  if (s.Path2Fil.empty()) return FileUrl(file.hostPath);
  return LinkUnderPath2Fil(s.Path2Fil, file.spelling);
}

}  // namespace

// The file as the host spells it, so that a web server on a case-sensitive
// file system serves the link; a board whose host names are lower case gets
// the links it always had.
std::string LinkUnderPath2Fil(std::string_view path2fil, std::string_view spelling) {
  std::string link = ToUrlPath(path2fil);
  AppendUrlSlashes(link, WithoutDrive(spelling));
  return link;
}

void AppendFileCell(std::string& out, const ListSettings& settings, std::string_view name, const AreaFiles& files,
                    PageCharset charset) {
  out += " <TD>";
  if (!settings.ForSysop) {
    AppendHtmlText(out, name, charset);
    out += "</TD>";
    return;
  }
  std::optional<AreaFile> location = FindListedFile(files, name);
  if (!location) {
    AppendHtmlText(out, name, charset);
    out += "<BR>File Not found in path</TD>";
    return;
  }
  out += "<A HREF=";
  AppendHtmlText(out, PageUrl(FileLink(settings, *location), charset), charset);
  out += '>';
  AppendHtmlText(out, name, charset);
  out += "</A></TD>";
}

}  // namespace zet
