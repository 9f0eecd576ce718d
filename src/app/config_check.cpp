#include "app/config_check.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "config/config_reader.h"
#include "config/init_settings.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/run_exit.h"
#include "platform/standard_streams.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

inline constexpr std::string_view kInitHeader = "[INIT]";

/// What a key's value names on disk, for the paths to look at.
enum class PathKind { None, Directory, InputFile, OutputFile, InputFiles };

struct PathKey {
  std::string_view key;
  PathKind kind;
};
constexpr PathKey kPathKeys[] = {
    {"PATH", PathKind::Directory},       {"PATH2NOD", PathKind::Directory},   {"DISPLAY", PathKind::Directory},
    {"INDEX", PathKind::Directory},      {"LISTFILE", PathKind::OutputFile},  {"ARCFILE", PathKind::OutputFile},
    {"ADDFILE", PathKind::InputFile},    {"HEADER", PathKind::InputFile},     {"FOOTER", PathKind::InputFile},
    {"ARCDIZ", PathKind::InputFile},     {"ARCCMT", PathKind::InputFile},     {"ARCADD", PathKind::InputFile},
    {"BCKGIMG", PathKind::InputFile},    {"IMGDEF", PathKind::InputFile},     {"IMGTXT", PathKind::InputFile},
    {"IMGARC", PathKind::InputFile},     {"IMGIMG", PathKind::InputFile},     {"IMGMUS", PathKind::InputFile},
    {"FILE2ADD", PathKind::InputFiles},
};

PathKind KindOf(std::string_view key) {
  for (const PathKey& entry : kPathKeys)
    if (entry.key == key) return entry.kind;
  return PathKind::None;
}

std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string_view Nearest(std::string_view word, std::span<const std::string_view> known) {
  std::string_view best;
  std::size_t bestDistance = 0;
  for (std::string_view candidate : known) {
    std::size_t d = Distance(word, candidate);
    if (best.empty() || d < bestDistance) {
      best = candidate;
      bestDistance = d;
    }
  }
  return best;
}

struct Section {
  std::string header;  ///< as the commands look for it: "[MKLIST]"
  std::span<const std::string_view> keys;
};

struct Check {
  std::vector<Section> sections;
  std::vector<std::string_view> headers;  ///< for the nearest one
  std::vector<std::string> findings;
  std::string boardPath;  ///< the last PATH of [INIT]
  int boardPathLine = 0;
  bool initSeen = false;

  void Report(int line, const std::string& text) {
    findings.push_back((line > 0 ? "line " + std::to_string(line) + ": " : std::string()) + text);
  }

  void CheckPath(int line, std::string_view key, const std::string& value, PathKind kind) {
    if (value.empty()) return;
    if (kind == PathKind::InputFiles) {
      std::string_view rest = value;
      for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1))
        CheckPath(line, key, std::string(rest.substr(0, comma)), PathKind::InputFile);
      CheckPath(line, key, std::string(rest), PathKind::InputFile);
      return;
    }
    std::string wanted = value;
    if (kind == PathKind::OutputFile) {
      std::size_t slash = value.find_last_of("\\/");
      if (slash == std::string::npos) return;  // in the current directory
      wanted = value.substr(0, slash + 1);
    }
    if (ResolveExisting(wanted).error == 0) return;
    Report(line, std::string(key) + ": " + DescribeDosPath(wanted));
  }

  /// The plain files an INDEX directory holds besides the site's own.
  void CheckIndexDirectory(int line, const std::string& directory) {
    if (directory.empty() || ResolveExisting(directory).error != 0) return;
    std::vector<std::string> others;
    for (const FoundFile& file : FindFiles(directory + "*.*")) {
      const std::string& name = file.name;
      bool page = name == "INDEX.HTM" || (name.starts_with("FAREA") && name.ends_with(".HTM"));
      if (!page) others.push_back(name);
    }
    if (others.empty()) return;
    std::string names;
    for (const std::string& name : others) names += (names.empty() ? "" : ", ") + name;
    Report(line, "INDEX " + directory + " holds other files, which HTMLLIST erases: " + names);
  }

  const Section* SectionOf(const std::string& header) const {
    for (const Section& section : sections)
      if (section.header == header) return &section;
    return nullptr;
  }
};

/// A record's text field without its padding of blanks and NULs.
std::string TrimmedField(std::string_view field) {
  field = field.substr(0, field.find('\0'));
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  return std::string(field);
}

std::string Value(const std::string& key, std::string_view raw) {
  const ValueRule& rule = config.Values;
  bool asWritten = std::find(rule.asWritten.begin(), rule.asWritten.end(), key) != rule.asWritten.end();
  if (asWritten || !rule.normaliseOthers) return std::string(raw);
  return UpperCase(StripBlanks(raw));
}

void ReadFile(Check& check, TextIn& file) {
  const Section* current = nullptr;
  int number = 0;
  while (!file.AtEnd()) {
    std::string line = file.ReadLine();
    ++number;
    std::string squeezed = RemoveChar(line, ' ');
    if (squeezed.empty() || squeezed[0] == ';') continue;
    if (squeezed[0] == '[') {
      std::string header = UpperCase(squeezed);
      current = check.SectionOf(header);
      if (header == kInitHeader && UpperCase(line) != kInitHeader) {
        check.Report(number, "the [INIT] header is read only written alone, without blanks: \"" + line + "\"");
        current = nullptr;
      } else if (current == nullptr) {
        std::string_view nearest = Nearest(header, check.headers);
        check.Report(number, "unknown section " + header + "; did you mean " + std::string(nearest) + "?" +
                                 (header.starts_with(nearest) ? " Nothing may follow its closing bracket." : ""));
      } else if (header == kInitHeader) {
        if (check.initSeen) check.Report(number, "a second [INIT] section is never read");
        if (check.initSeen) current = nullptr;
        check.initSeen = true;
      }
      continue;
    }
    std::size_t equals = line.find('=');
    if (current == nullptr) continue;  // an unknown section was reported at its header
    if (equals == std::string::npos) {
      check.Report(number, "not a KEY=value line in " + current->header + ": \"" + line + "\"");
      continue;
    }
    std::string key = UpperCase(RemoveChar(line.substr(0, equals), ' '));
    std::string value = Value(key, std::string_view(line).substr(equals + 1));
    if (std::find(current->keys.begin(), current->keys.end(), key) == current->keys.end()) {
      check.Report(number, current->header + " has no key " + key + "; did you mean " +
                               std::string(Nearest(key, current->keys)) + "?");
      continue;
    }
    PathKind kind = KindOf(key);
    if (kind != PathKind::None) check.CheckPath(number, key, value, kind);
    if (key == "INDEX") check.CheckIndexDirectory(number, value);
    if (current->header == kInitHeader && key == "PATH") {
      check.boardPath = UpperCase(value);
      check.boardPathLine = number;
    }
  }
}

/// Each area whose list is missing; the board's own data files, when they
/// cannot be read, once.
void CheckAreaLists(Check& check) {
  if (check.boardPath.empty()) return;
  board.BbsPath = check.boardPath;
  try {
    CountBoardFiles();
    for (int n = 1; n <= board.AreaCount; ++n) {
      if (!LoadCurrentArea(n)) {
        check.Report(0, "area " + std::to_string(n) + ": its record cannot be read");
        continue;
      }
      std::string list = TrimmedField(board.area.ListPath);
      if (list.find(':') == std::string::npos || ResolveExisting(list).error == 0) continue;
      check.Report(0, "area " + std::to_string(n) + " (" + TrimmedField(board.area.Name) + "): list " +
                          DescribeDosPath(list));
    }
  } catch (const RunExit& exit) {
    if (exit.code == dos_error::kInvalidFormat) check.Report(check.boardPathLine, exit.why);
    else
      check.Report(0, "the board's data files at PATH " + check.boardPath + " cannot be read (DOS error " +
                          std::to_string(exit.code) + ")");
  }
}

}  // namespace

int CheckConfiguration(const std::string& configFileName) {
  Check check;
  check.sections.push_back({std::string(kInitHeader), run.Program.initKeys});
  for (const Command& command : run.Program.commands)
    if (!command.section.empty() && check.SectionOf(std::string(command.section)) == nullptr)
      check.sections.push_back({std::string(command.section), command.keys});
  for (const Section& section : check.sections) check.headers.push_back(section.header);

  TextIn file;
  if (file.Open(configFileName) != 0) {
    WriteStandardOutput("Config File : " + configFileName + " Not Found: " + DescribeDosPath(configFileName) + "\n");
    return 1;
  }
  ReadFile(check, file);
  file.Close();
  CheckAreaLists(check);

  for (const std::string& finding : check.findings) WriteStandardOutput(configFileName + ": " + finding + "\n");
  WriteStandardOutput(configFileName + ": " +
                      (check.findings.empty() ? std::string("no mistakes found")
                                              : std::to_string(check.findings.size()) + " to fix") +
                      "\n");
  return check.findings.empty() ? 0 : 1;
}

}  // namespace zet
