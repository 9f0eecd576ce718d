#include "app/served_dirs.h"

#include <string_view>
#include <vector>

#include "config/config_reader.h"
#include "config/init_settings.h"
#include "config/switches.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "html/listed_file.h"
#include "lists/area_range.h"
#include "lists/area_walk.h"
#include "platform/cp437.h"
#include "platform/dos_path.h"
#include "platform/file_failure.h"
#include "platform/run_exit.h"
#include "platform/standard_streams.h"
#include "tribbs/area_directories.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

/// An area directory the links point into.
struct Served {
  std::string url;   ///< the URL path of its files' links, ending in "/"
  std::string host;  ///< the host directory
};

/// The [HTMLLIST] sections read as HTMLLIST reads them, keeping only what
/// decides where the file links go.
struct Links {
  // per run, as the list makers keep them
  std::string listFile;
  bool privateListed = false;
  // per section
  bool opened = false, forSysop = false;
  std::string path2fil;

  std::vector<std::string> lines;  ///< the snippet's body
  std::vector<Served> served;
  bool fileUrls = false;  ///< a FORSYSOP section without PATH2FIL
  int problems = 0;
};

// The links are absolute paths on the server; a whole URL gives the path on
// its host, and a relative one is taken from the root, where the pages are.
std::string UrlPath(std::string link) {
  if (auto scheme = link.find("://"); scheme != std::string::npos) {
    auto slash = link.find('/', scheme + 3);
    return slash == std::string::npos ? "/" : link.substr(slash);
  }
  return link.starts_with('/') ? link : "/" + link;
}

std::string RegexText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (std::string_view(".^$|?*+()[]{}\"").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

// Inside nginx's quotes "$" starts a variable and a backslash an escape;
// neither can be written as itself.
bool NginxCanName(std::string_view hostPath) {
  for (char c : hostPath)
    if (c == '"' || c == '\\' || c == '$' || static_cast<unsigned char>(c) < 32) return false;
  return true;
}

// The files of the directory and nothing below it: a private area's
// directory may lie inside a public one's.
std::string Location(const Served& served) {
  return "location ~ \"^" + RegexText(served.url) + "([^/]+)$\" { alias \"" + served.host + "$1\"; }";
}

std::string AreaComment(std::int32_t n, const CurrentArea& area) {
  std::string name = area.Name.substr(0, area.Name.find('\0'));
  while (name.ends_with(' ')) name.pop_back();
  std::string comment = "# area " + IntText(n) + ": " + Cp437ToUtf8(name);
  if (area.IsPrivate()) comment += " (private: this site is the sysop's own)";
  return comment;
}

void Serve(Links& links, const std::string& directory, std::vector<std::string>& areaLines) {
  HostPath host = ResolveExisting(directory);
  if (host.error != 0) return;  // nothing there to link
  Served served{UrlPath(LinkUnderPath2Fil(links.path2fil, InDirectory(HostSpelling(directory), ""))), host.path};
  if (!served.host.ends_with('/')) served.host += '/';
  for (const Served& known : links.served) {
    if (known.url != served.url) continue;
    if (known.host == served.host) return;
    areaLines.push_back("# " + directory + " (" + served.host + ") is linked under " + served.url + " as " +
                        known.host + " is: not served");
    ++links.problems;
    return;
  }
  if (!NginxCanName(served.host)) {
    areaLines.push_back("# " + directory + " (" + served.host + "): nginx cannot name this directory: not served");
    ++links.problems;
    return;
  }
  areaLines.push_back(Location(served));
  links.served.push_back(std::move(served));
}

void VisitArea(Links& links, std::int32_t n, const CurrentArea& area) {
  if (area.IsPrivate() && !links.privateListed) return;
  if (!links.forSysop) return;
  if (links.path2fil.empty()) {
    links.fileUrls = true;
    return;
  }
  std::vector<std::string> areaLines;
  for (const std::string& directory : AreaDirectories(area)) Serve(links, directory, areaLines);
  if (areaLines.empty()) return;
  links.lines.push_back(AreaComment(n, area));
  links.lines.insert(links.lines.end(), areaLines.begin(), areaLines.end());
}

void OnLine(Links& links, const ConfigLine& line) {
  const std::string& key = line.key;
  const std::string& value = line.value;
  if (key == "LISTFILE") {
    links.listFile = value;
    links.opened = !value.empty();
  } else if (key == "INDEX" && !value.empty()) {
    links.listFile = value + "INDEX.HTM";
    links.opened = true;
  } else if (key == "PRIVATE") {
    links.privateListed = SwitchOn(value);
  } else if (key == "FORSYSOP") {
    links.forSysop = SwitchOn(value);
  } else if (key == "PATH2FIL") {
    links.path2fil = value;
  } else if (key == "AREA" && !value.empty() && !links.listFile.empty() && links.opened) {
    AreaRange range = ParseAreaRange(RemoveChar(value, ' '), board.AreaCount);
    auto visit = [&links](std::int32_t n, const CurrentArea& area) { VisitArea(links, n, area); };
    VisitAreas(range.first, range.last, {{}, visit});
  }
}

void ReadLinks(Links& links, std::string_view header) {
  ReadInitSection([](const std::string& path) {
    board.BbsPath = path;
    CountBoardFiles();
  });
  SectionHooks hooks;
  hooks.beforeSearch = [&links] { links.opened = false; };
  hooks.startSection = [&links] {
    links.forSysop = false;
    links.path2fil.clear();
  };
  hooks.onLine = [&links](const ConfigLine& line) { OnLine(links, line); };
  ReadSections(header, hooks);
}

std::string WhyUnread(const RunExit& exit) {
  if (!exit.why.empty()) return exit.why;
  std::string why = "DOS error " + std::to_string(exit.code);
  if (lastFileFailure.error == exit.code) why += ": " + DescribeFileFailure(lastFileFailure);
  return why;
}

const Command* HtmlListCommand() {
  for (const Command& command : run.Program.commands)
    if (command.section == "[HTMLLIST]") return &command;
  return nullptr;
}

}  // namespace

int PrintServedDirectories(const std::string& configFileName) {
  const std::string& program = run.ProgramName;
  const Command* htmlList = HtmlListCommand();
  if (htmlList == nullptr) {
    WriteStandardError(program + ": unknown option --served-dirs; " + program + " --help lists the options\n");
    return 1;
  }
  Links links;
  run.ConfigFileName = configFileName;
  SetShareMode(ShareMode::ReadShared);
  try {
    ReadLinks(links, htmlList->section);
  } catch (const RunExit& exit) {
    WriteStandardError(program + ": --served-dirs " + configFileName + ": " + WhyUnread(exit) + "\n");
    return 1;
  }
  std::string text = "# nginx locations for the file links of the " + std::string(htmlList->section) + " sections of " +
                     configFileName + ":\n# each serves the files of one area directory, nothing below it.\n";
  if (links.fileUrls) text += "# FORSYSOP without PATH2FIL links file:// URLs, which no server serves.\n";
  if (links.served.empty() && links.problems == 0) text += "# No section links files under a PATH2FIL.\n";
  for (const std::string& line : links.lines) text += line + "\n";
  WriteStandardOutput(text);
  if (links.problems == 0) return 0;
  WriteStandardError(program + ": --served-dirs: " + std::to_string(links.problems) +
                     " linked directories cannot be served; the comments say why\n");
  return 1;
}

}  // namespace zet
