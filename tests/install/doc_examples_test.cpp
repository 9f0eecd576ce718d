// Every configuration line the README and the man pages show, run on the
// sample board of its edition: a block of sections as written, and each
// single example line in its section of the sample configuration. A line
// that would mislead an operator who copies it (a comment that becomes part
// of a command, a file kept where HTMLLIST erases it, a key in the wrong
// section) fails its run or leaves a problem in the run log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/compact_edition.h"
#include "app/edition.h"
#include "boardfixture/board_fixture.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

/// An edition's program and the sample board its examples run on.
struct DocEdition {
  const Edition& edition;
  std::string program;
  std::string samples;                 ///< below samples/: its ZETFL.CFG and list files
  std::string board;                   ///< the board description, below samples/
  std::vector<std::string> listFiles;  ///< copied to C:\LISTS\ from `samples`
  std::vector<std::string> initRuns;   ///< the option words an [INIT] line is run with
};
const DocEdition kZetfl{kFullEdition, "zetfl", "", "board/board.txt",
                        {"WELCOME.TXT", "ALLFILES.DIZ", "COMMENT.TXT"}, {"", "ALL", "LOGON"}};
const DocEdition kZetfile{kCompactEdition, "zetfile", "compact/", "compact/board.txt",
                          {"WELCOME.TXT", "OLDMILL.DIZ", "COMMENT.TXT"}, {"ALL"}};

fs::path Source(const std::string& relative) { return fs::path(ZET_SOURCE_DIR) / relative; }

/// A configuration line or block of the documentation, and where it stands.
struct Example {
  std::string where;    ///< "README.md:120"
  std::string text;     ///< the block's lines, or the one line
  std::string section;  ///< a single line's section; empty for a block
  const DocEdition* edition = &kZetfl;
  std::string problem{};  ///< why it cannot be run where it stands
};

std::string Trim(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool IsHeader(const std::string& line) {
  std::string t = Trim(line);
  return t.size() > 2 && t.front() == '[' && t.back() == ']';
}

std::vector<std::string> Lines(const std::string& text) { return test::SplitLines(text, "\n"); }

std::string KeyOf(const std::string& line) { return line.substr(0, line.find('=')); }

/// The sections of the edition that know `key`, [INIT] first, in the order
/// of its rows.
std::vector<std::string> SectionsKnowing(const std::string& key, const DocEdition& doc) {
  std::vector<std::string> sections;
  const ProgramTable& program = doc.edition.program;
  if (std::find(program.initKeys.begin(), program.initKeys.end(), key) != program.initKeys.end())
    sections.push_back("[INIT]");
  for (const Command& command : program.commands)
    if (std::find(command.keys.begin(), command.keys.end(), key) != command.keys.end())
      sections.emplace_back(command.section);
  return sections;
}

/// "KEY=value" with a key of the edition and a value: a line an operator
/// copies.
bool IsConfigLine(const std::string& text, const DocEdition& doc) {
  static const std::regex kLine("([A-Z0-9]+)=.+");
  std::smatch m;
  return std::regex_match(text, m, kLine) && !SectionsKnowing(m[1], doc).empty();
}

/// A single line in the first of `candidates` that knows its key, else in
/// the first section that does.
Example LineExample(const std::string& where, const std::string& line, const DocEdition& doc,
                    const std::vector<std::string>& candidates = {}) {
  std::vector<std::string> knowing = SectionsKnowing(KeyOf(line), doc);
  Example example{where, line, candidates.empty() ? knowing.front() : "", &doc};
  for (const std::string& candidate : candidates)
    if (example.section.empty() && std::find(knowing.begin(), knowing.end(), candidate) != knowing.end())
      example.section = candidate;
  if (example.section.empty()) example.problem = "no section of its heading knows the key";
  return example;
}

/// The README's indented code blocks that begin with a section header, and
/// its inline code spans that are configuration lines; those of the ZETFILE
/// chapter are the compact edition's.
std::vector<Example> ReadmeExamples() {
  std::vector<Example> examples;
  std::vector<std::string> lines = Lines(ReadBytes(Source("README.md")));
  const DocEdition* doc = &kZetfl;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string where = "README.md:" + std::to_string(i + 1);
    if (lines[i].starts_with("## ")) doc = lines[i].starts_with("## ZETFILE") ? &kZetfile : &kZetfl;
    if (lines[i].starts_with("    ") && IsHeader(lines[i]) && (i == 0 || lines[i - 1].empty())) {
      Example block{where, "", "", doc};
      for (; i < lines.size() && lines[i].starts_with("    "); ++i) block.text += lines[i].substr(4) + "\n";
      examples.push_back(block);
      continue;
    }
    static const std::regex kSpan("`([^`]+)`");
    for (std::sregex_iterator m(lines[i].begin(), lines[i].end(), kSpan), end; m != end; ++m)
      if (IsConfigLine((*m)[1], *doc)) examples.push_back(LineExample(where, (*m)[1], *doc));
    if (lines[i].starts_with("    ") && IsConfigLine(Trim(lines[i]), *doc))
      examples.push_back({where, Trim(lines[i]), "", doc,
                          "a configuration line outside a block that begins with its section header"});
  }
  return examples;
}

/// The bold spans of an scdoc line, its escapes undone.
std::vector<std::string> BoldSpans(const std::string& line) {
  std::vector<std::string> spans;
  std::optional<std::string> open;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      if (open) *open += line[i + 1];
      ++i;
    } else if (c == '*') {
      if (open) spans.push_back(*open), open.reset();
      else open.emplace();
    } else if (open) {
      *open += c;
    }
  }
  return spans;
}

/// The man pages' literal blocks that begin with a section header, and
/// their bold configuration lines, each in a section its heading names.
std::vector<Example> ManPageExamples() {
  std::vector<Example> examples;
  for (const fs::directory_entry& page : fs::directory_iterator(Source("docs"))) {
    const DocEdition& doc = page.path().filename() == "zetfile.1.scd" ? kZetfile : kZetfl;
    std::vector<std::string> lines = Lines(ReadBytes(page.path()));
    std::vector<std::string> headingSections;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string where = "docs/" + page.path().filename().string() + ":" + std::to_string(i + 1);
      if (lines[i].starts_with("# ")) {
        headingSections.clear();
        static const std::regex kSection(R"(\[[A-Z]+\])");
        for (std::sregex_iterator m(lines[i].begin(), lines[i].end(), kSection), end; m != end; ++m)
          headingSections.push_back(m->str());
      }
      if (lines[i] == "```" && i + 1 < lines.size() && IsHeader(lines[i + 1])) {
        Example block{where, "", "", &doc};
        for (++i; i < lines.size() && lines[i] != "```"; ++i)
          block.text += std::regex_replace(lines[i], std::regex(R"(\\(.))"), "$1") + "\n";
        examples.push_back(block);
        continue;
      }
      for (const std::string& span : BoldSpans(lines[i]))
        if (IsConfigLine(span, doc)) examples.push_back(LineExample(where, span, doc, headingSections));
    }
  }
  return examples;
}

/// The edition's sample board as the demo sets it up, with `config` as its
/// configuration.
class SampleBoard {
 public:
  SampleBoard(const DocEdition& doc, const std::string& config) : doc_(doc) {
    fs::path samples = Source("samples/" + doc.samples);
    fixture::BuildBoard(ReadBytes(Source("samples/" + doc.board)), {{'C', dir_ / "c"}});
    for (const char* directory : {"c/LISTS", "c/WWW", "c/TRIBBS/DISPLAY", "work"}) fs::create_directories(dir_ / directory);
    for (const std::string& name : doc.listFiles) fs::copy_file(samples / name, dir_ / "c/LISTS" / name);
    for (const fs::directory_entry& icon : fs::directory_iterator(Source("samples/html")))
      fs::copy_file(icon.path(), dir_ / "work" / icon.path().filename());
    test::WriteBytes(dir_ / "work/ZETFL.CFG", config);
  }

  /// The operator's own file an example names, made when the board lacks it.
  void Provide(const std::string& dosPath) {
    if (dosPath.empty()) return;
    std::string relative = dosPath.starts_with("C:\\") ? "c/" + dosPath.substr(3) : "work/" + dosPath;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    fs::path host = dir_ / relative;
    if (fs::exists(host)) return;
    fs::create_directories(host.parent_path());
    test::WriteBytes(host, "<P>the operator's own</P>\r\n");
  }

  /// Empty when the command ran clean; else what went wrong.
  std::string Run(const std::string& word) {
    std::vector<std::string> words;
    if (!word.empty()) words = {word, "ZETFL.CFG"};
    test::RunResult r = test::RunBuilt(doc_.program, words, dir_ / "work", {{"ZETFL_DRIVE_C", (dir_ / "c").string()}});
    std::string problems;
    if (r.code != 0) problems += "exit code " + std::to_string(r.code) + "\n" + r.output;
    for (const std::string& line : test::SplitLines(ReadBytes(dir_ / "work/ZETERROR.LOG"), "\r\n"))
      for (const char* mark : {"  ! ", "Not Found", "not found in path", "Error While compressing", "skipped"})
        if (line.find(mark) != std::string::npos) problems += line + "\n";
    if (problems.empty()) return {};
    return doc_.program + " " + (word.empty() ? std::string("(DEFAULT)") : word) + ":\n" + problems;
  }

 private:
  const DocEdition& doc_;
  test::TempDir dir_;
};

std::string CommandOf(const std::string& section, const DocEdition& doc) {
  for (const Command& command : doc.edition.program.commands)
    if (command.section == section) return std::string(command.word);
  return {};
}

bool DoesTheWork(const std::string& line) { return line.starts_with("AREA=") || line.starts_with("SECLEVEL="); }

/// The sample configuration with the line in its section, in place of the
/// sample's own lines of its key, else before the section's first line that
/// does the work (AREA, SECLEVEL), so that it acts.
std::string WithLine(const Example& example) {
  std::vector<std::string> lines = Lines(ReadBytes(Source("samples/" + example.edition->samples + "ZETFL.CFG")));
  auto header = std::find(lines.begin(), lines.end(), example.section);
  if (header == lines.end()) {
    ADD_FAILURE() << example.section << " is not in the sample configuration";
    return {};
  }
  auto end = std::find_if(header + 1, lines.end(), IsHeader);
  std::string key = KeyOf(example.text) + "=";
  auto own = std::find_if(header, end, [&](const std::string& l) { return l.starts_with(key); });
  auto at = own != end ? own : std::find_if(header, end, DoesTheWork);
  if (at == end)
    while (at[-1].empty()) --at;  // at the end of the section, before the blank lines
  at = lines.insert(at, example.text) + 1;
  end = std::find_if(at, lines.end(), IsHeader);
  lines.erase(std::remove_if(at, end, [&](const std::string& l) { return l.starts_with(key); }), end);
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

constexpr const char* kInputFileKeys[] = {"ADDFILE", "HEADER", "FOOTER", "ARCDIZ", "ARCCMT", "ARCADD", "BCKGIMG",
                                          "IMGDEF",  "IMGTXT", "IMGARC", "IMGIMG", "IMGMUS", "FILE2ADD"};

/// Runs a single line twice in its section: the second run shows what the
/// first one erased or spoilt.
std::string RunLine(const Example& example) {
  const DocEdition& doc = *example.edition;
  SampleBoard board(doc, WithLine(example));
  std::string key = KeyOf(example.text);
  if (std::find(std::begin(kInputFileKeys), std::end(kInputFileKeys), key) != std::end(kInputFileKeys)) {
    std::string value = example.text.substr(key.size() + 1);
    for (std::size_t comma; (comma = value.find(',')) != std::string::npos; value.erase(0, comma + 1))
      board.Provide(value.substr(0, comma));
    board.Provide(value);
  }
  std::string command = CommandOf(example.section, doc);
  std::vector<std::string> words = example.section == "[INIT]" ? doc.initRuns : std::vector{command, command};
  for (const std::string& word : words)
    if (std::string problems = board.Run(word); !problems.empty()) return problems;
  return {};
}

/// Runs a block as the whole configuration, the sample's [INIT] before it
/// when it has none: each of its sections' commands, then all of them again.
std::string RunBlock(const Example& example) {
  const DocEdition& doc = *example.edition;
  std::string config = example.text;
  if (config.find("[INIT]") == std::string::npos) {
    std::string sample = ReadBytes(Source("samples/" + doc.samples + "ZETFL.CFG"));
    std::size_t init = sample.find("[INIT]");
    config = sample.substr(init, sample.find("\n[", init) + 1 - init) + config;
  }
  std::vector<std::string> commands;
  for (const std::string& line : Lines(example.text))
    if (IsHeader(line) && Trim(line) != "[INIT]") commands.push_back(CommandOf(Trim(line), doc));
  SampleBoard board(doc, config);
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string& command : commands)
      if (std::string problems = board.Run(command); !problems.empty()) return problems;
  return {};
}

void RunEach(const std::vector<Example>& examples) {
  for (const Example& example : examples) {
    SCOPED_TRACE(example.where + ": " + example.text);
    bool ascii = std::all_of(example.text.begin(), example.text.end(), [](char c) { return c >= 0; });
    if (!ascii) ADD_FAILURE() << "the configuration is read in code page 437: UTF-8 text would be read wrong";
    else if (!example.problem.empty()) ADD_FAILURE() << example.problem;
    else EXPECT_EQ(example.section.empty() ? RunBlock(example) : RunLine(example), "");
  }
}

bool Holds(const std::vector<Example>& examples, const std::string& text) {
  return std::any_of(examples.begin(), examples.end(),
                     [&](const Example& e) { return e.text.find(text) != std::string::npos; });
}

TEST(DocExamples, EveryConfigurationLineOfTheReadmeRuns) {
  std::vector<Example> examples = ReadmeExamples();
  ASSERT_TRUE(Holds(examples, "[EXECCMD]\nEXECFCMD=ZIP,unzip -tq %FILE%")) << "the extraction finds the EXECCMD block";
  ASSERT_TRUE(Holds(examples, "PATH2FIL=/files/"));
  RunEach(examples);
}

TEST(DocExamples, EveryConfigurationLineOfTheManPagesRuns) {
  std::vector<Example> examples = ManPageExamples();
  ASSERT_TRUE(Holds(examples, "[LASTUP]\nLISTFILE=C:\\LISTS\\NEWFILES.TXT\n")) << "the EXAMPLE block";
  ASSERT_TRUE(Holds(examples, "EXECFCMD=ZIP,unzip -tq %FILE%"));
  ASSERT_TRUE(Holds(examples, "AREA=*"));
  RunEach(examples);
}

}  // namespace
}  // namespace zet
