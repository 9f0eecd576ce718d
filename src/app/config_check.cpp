#include "app/config_check.h"

#include <algorithm>
#include <climits>
#include <span>
#include <string_view>
#include <vector>

#include "app/config_value_check.h"
#include "app/site_files_check.h"
#include "config/config_reader.h"
#include "config/init_settings.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/upload_feed.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/run_exit.h"
#include "platform/standard_streams.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

inline constexpr std::string_view kInitHeader = "[INIT]";
inline constexpr std::string_view kHtmlHeader = "[HTMLLIST]";
inline constexpr std::string_view kNewListHeader = "[LASTUP]";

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
    {"FILE2ADD", PathKind::InputFiles},  {"FEED", PathKind::OutputFile},
};

PathKind KindOf(std::string_view key) {
  for (const PathKey& entry : kPathKeys)
    if (entry.key == key) return entry.kind;
  return PathKind::None;
}

// Edit distance: the fewest insertions, deletions and substitutions that turn a into b, kept in a
// single row of the usual table. Swapped letters cost two: "PAHT" against "PATH" gives 2.
std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // The cell up and to the left, saved before row[0] is overwritten for this row.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Keeps the old value at j, because the next line overwrites it and the next column needs it
      // as its diagonal.
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// On a tie the earlier candidate stays, since only a smaller distance replaces it. An empty list
// gives an empty view; otherwise the result points at the caller's text.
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

// Owns its header but only refers to the keys, which have to outlive it.
struct Section {
  std::string header;  ///< as the commands look for it: "[MKLIST]"
  std::span<const std::string_view> keys;
};

struct Finding {
  int line = 0;  ///< 0: of the board, after the lines
  std::string text;
};

/// One occurrence of a known section, while its lines are read.
struct Occurrence {
  const Section* section = nullptr;
  int line = 0;
  bool keys = false, area = false;
};

struct Check {
  ValueRule values;  ///< the edition's
  std::vector<Section> sections;
  std::vector<std::string_view> headers;  ///< for the nearest one
  std::vector<Finding> findings;
  SiteFilesCheck sites;
  std::string boardPath;  ///< the last PATH of [INIT]
  int boardPathLine = 0;
  bool initSeen = false;

  void Report(int line, const std::string& text) {
    findings.push_back({line, (line > 0 ? "line " + std::to_string(line) + ": " : std::string()) + text});
  }

  // Reports a value whose path does not resolve; an empty value passes. For an output file only
  // the directory has to exist: "C:\OUT\LIST.TXT" is checked as "C:\OUT\".
  void CheckPath(int line, std::string_view key, const std::string& value, PathKind kind) {
    if (value.empty()) return;
    if (kind == PathKind::InputFiles) {
      std::string_view rest = value;
      // Each round checks the text before the comma and drops it with the comma. The last name has
      // no comma after it and is checked below the loop.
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

  // The pointer aims into the vector and holds only while sections does not grow.
  const Section* SectionOf(const std::string& header) const {
    for (const Section& section : sections)
      if (section.header == header) return &section;
    return nullptr;
  }
};

/// A record's text field without its padding of blanks and NULs.
std::string TrimmedField(std::string_view field) {
  // Without a NUL, find gives npos and substr keeps the whole field. Blanks are cut only after the
  // NUL, so "GAMES  " followed by NULs becomes "GAMES".
  field = field.substr(0, field.find('\0'));
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  return std::string(field);
}

bool Knows(const Section& section, std::string_view key) {
  return std::find(section.keys.begin(), section.keys.end(), key) != section.keys.end();
}

// Its keys would act on no area: a list with none, a walk over none.
void EndOccurrence(Check& check, const Occurrence& occurrence) {
  if (occurrence.section == nullptr || !Knows(*occurrence.section, "AREA")) return;
  if (occurrence.keys && !occurrence.area)
    check.Report(occurrence.line, occurrence.section->header + " has no AREA line: its settings act on no area");
}

void CheckKeyLine(Check& check, Occurrence& occurrence, int number, const std::string& key, const std::string& value) {
  const Section& section = *occurrence.section;
  occurrence.keys = true;
  occurrence.area = occurrence.area || key == "AREA";
  // A value read as something else is the line's one mistake: where it
  // leads follows from it.
  std::string mistake = ValueMistake({section.header, key, value, TakenAsWritten(check.values, key)});
  if (!mistake.empty()) check.Report(number, mistake);
  PathKind kind = KindOf(key);
  if (mistake.empty() && kind != PathKind::None) check.CheckPath(number, key, value, kind);
  if (section.header == kHtmlHeader) check.sites.Take(number, key, value);
  if (section.header == kNewListHeader && key == "FEED") check.sites.TakeFeed(number, value);
  if (section.header == kNewListHeader && occurrence.area && !FeedLineTooLate(key).empty())
    check.Report(number, std::string(key) + " after an AREA line: " + std::string(FeedLineTooLate(key)));
  if (section.header == kInitHeader && key == "PATH") {
    check.boardPath = UpperCase(value);
    check.boardPathLine = number;
  }
}

// A header line: the section it opens, none when the commands never read it.
const Section* TakeHeader(Check& check, int number, const std::string& line, const std::string& squeezed) {
  std::string header = UpperCase(squeezed);
  const Section* section = check.SectionOf(header);
  if (header == kInitHeader && UpperCase(line) != kInitHeader) {
    check.Report(number, "the [INIT] header is read only written alone, without blanks: \"" + line + "\"");
    return nullptr;
  }
  if (section == nullptr) {
    std::string_view nearest = Nearest(header, check.headers);
    check.Report(number, "unknown section " + header + "; did you mean " + std::string(nearest) + "?" +
                             (header.starts_with(nearest) ? " Nothing may follow its closing bracket." : ""));
  } else if (header == kInitHeader) {
    bool again = check.initSeen;
    check.initSeen = true;
    if (again) {
      check.Report(number, "a second [INIT] section is never read");
      return nullptr;
    }
  }
  return section;
}

void ReadFile(Check& check, TextIn& file) {
  Occurrence occurrence;
  for (int number = 1; !file.AtEnd(); ++number) {
    std::string line = file.ReadLine();
    std::string squeezed = RemoveChar(line, ' ');
    if (squeezed.empty() || squeezed[0] == ';') continue;
    if (HoldsUtf8Text(line))
      check.findings.push_back({number, "line " + std::to_string(number) +
                                            " holds UTF-8 text; the configuration is read as code page 437 "
                                            "(iconv -t CP437)"});
    if (squeezed[0] == '[') {
      EndOccurrence(check, occurrence);
      occurrence = {TakeHeader(check, number, line, squeezed), number};
      continue;
    }
    const Section* section = occurrence.section;
    if (section == nullptr) continue;  // an unknown section was reported at its header
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
      check.Report(number, "not a KEY=value line in " + section->header + ": \"" + line + "\"");
      continue;
    }
    std::string key = UpperCase(RemoveChar(line.substr(0, equals), ' '));
    if (!Knows(*section, key)) {
      check.Report(number, section->header + " has no key " + key + "; did you mean " +
                               std::string(Nearest(key, section->keys)) + "?");
      continue;
    }
    std::string value = ConfigValueOf(check.values, key, std::string_view(line).substr(equals + 1));
    CheckKeyLine(check, occurrence, number, key, value);
  }
  EndOccurrence(check, occurrence);
  for (SiteFinding& site : check.sites.Findings()) check.Report(site.line, site.text);
}

/// Each area whose list is missing; the board's own data files, when they
/// cannot be read, once.
void CheckAreaLists(Check& check) {
  if (check.boardPath.empty()) return;
  board.BbsPath = check.boardPath;
  try {
    CountBoardFiles();
    for (int n = 1; n <= board.AreaCount; ++n) {
      CurrentArea area;
      if (!LoadCurrentArea(n, area)) {
        check.Report(0, "area " + std::to_string(n) + ": its record cannot be read");
        continue;
      }
      std::string list = TrimmedField(area.ListPath);
      if (list.find(':') == std::string::npos || ResolveExisting(list).error == 0) continue;
      check.Report(0, "area " + std::to_string(n) + " (" + TrimmedField(area.Name) + "): list " +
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
  check.values = valueRule;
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

  // In the order of the lines; what the board's records say comes last.
  std::stable_sort(check.findings.begin(), check.findings.end(), [](const Finding& a, const Finding& b) {
    return (a.line == 0 ? INT_MAX : a.line) < (b.line == 0 ? INT_MAX : b.line);
  });
  for (const Finding& finding : check.findings) WriteStandardOutput(configFileName + ": " + finding.text + "\n");
  WriteStandardOutput(configFileName + ": " +
                      (check.findings.empty() ? std::string("no mistakes found")
                                              : std::to_string(check.findings.size()) + " to fix") +
                      "\n");
  return check.findings.empty() ? 0 : 1;
}

}  // namespace zet
