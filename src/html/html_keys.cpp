#include <string>

#include "config/switches.h"
#include "frame/file_helpers.h"
#include "frame/run_log.h"
#include "html/html_list.h"
#include "html/index_dir.h"
#include "lists/list_commands.h"
#include "lists/list_settings.h"

namespace zet {

namespace {

// INDEX names the site's directory: the index page goes there, and what
// else the directory holds goes once the new site is written. An index
// already open in this section is finished first (it may lie in that very
// directory). An empty value would
// name the current directory, configuration and run log included.
void SetIndex(ListRun& listRun, SiteState& site, std::string_view directory) {
  if (directory.empty()) {
    LogLine("  ! INDEX line without a directory ignored: nothing cleaned, no index made");
    return;
  }
  FinishOpenedList(listRun);
  std::string& index = listRun.program.Index;
  index = std::string(directory);
  listRun.settings.ListFile = index + "INDEX.HTM";
  CleanIndexDir(site, index);
  OpenIndexPage(listRun, site);
}

// A header or footer file is checked when its line is read and dropped
// when it is missing.
void SetPageFile(std::string& setting, std::string_view key, std::string_view name) {
  setting = std::string(name);
  if (name.empty() || FileExists(name)) return;
  LogLine(std::string(key) + " line of the Config file");
  LogLine("Included file : " + setting + " Not Found ...");
  LogWhere(setting);
  setting.clear();
}

void CopyFilesToIndexDir(SiteState& site, std::string_view index, std::string_view key, std::string_view value) {
  for (std::string_view names = value;;) {
    auto comma = names.find(',');
    CopyToIndexDir(site, index, names.substr(0, comma), key, value);
    if (comma == std::string_view::npos) return;
    names.remove_prefix(comma + 1);
  }
}

}  // namespace

bool ApplyHtmlKey(ListRun& listRun, SiteState& site, std::string_view key, std::string_view value) {
  ListSettings& s = listRun.settings;
  const struct {
    std::string_view key;
    std::string& setting;
  } plain[] = {{"PATH2FIL", s.Path2Fil}, {"PATH2IMG", s.Path2Img}, {"ARCFILE", s.ArcFile},
               {"TEXT", s.Text},         {"ARCHIVE", s.Archive},   {"IMAGE", s.Image},
               {"MUSIC", s.Music},       {"CHARSET", s.Charset}},
    copied[] = {{"BCKGIMG", s.BckgImg}, {"IMGDEF", s.ImgDef}, {"IMGTXT", s.ImgTxt},
                {"IMGARC", s.ImgArc},   {"IMGIMG", s.ImgImg}, {"IMGMUS", s.ImgMus}};
  for (const auto& p : plain) {
    if (key != p.key) continue;
    p.setting = std::string(value);
    return true;
  }
  // Images are copied into the site at once; a missing one empties its setting.
  for (const auto& c : copied) {
    if (key != c.key) continue;
    c.setting = CopyImageToIndexDir(site, listRun.program.Index, value, key, value);
    return true;
  }
  if (key == "INDEX") SetIndex(listRun, site, value);
  else if (key == "HEADER") SetPageFile(s.Header, key, value);
  else if (key == "FOOTER") SetPageFile(s.Footer, key, value);
  else if (key == "FILE2ADD") CopyFilesToIndexDir(site, listRun.program.Index, key, value);
  else if (key == "FORSYSOP") s.ForSysop = SwitchOn(value);
  else return false;
  return true;
}

}  // namespace zet
