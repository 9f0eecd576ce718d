#include <filesystem>
#include <optional>
#include <string>

#include "boardfixture/board_writer.h"
#include "boardfixture/generated_area.h"
#include "boardfixture/list_lines.h"
#include "boardfixture/real_archive.h"

namespace zet::fixture {
namespace {

class AreaWriter {
 public:
  // Area numbers start at 1, so `number` must lie between 1 and the number of areas. The writer
  // keeps references, so the arguments must outlive it.
  AreaWriter(const Board& board, int number, HostTree& tree, BoardSummary& summary)
      : board_(board), area_(board.areas[number - 1]), number_(number), tree_(tree), summary_(summary) {}

  void Write() {
    MakeDirectory(area_.path);
    for (const std::string& dir : area_.extraDirs) MakeDirectory(dir);
    std::optional<std::filesystem::path> listHost = ListTarget();
    std::string list;
    for (const ListLine& line : area_.lines) {
      if (const auto* file = std::get_if<ListedFile>(&line)) AddEntry(list, *file);
      else AddLine(list, std::get<RawLine>(line).text);
    }
    for (std::int64_t k = 0; k < area_.generatedEntries; ++k) AddEntry(list, GeneratedEntry(number_, k), false);
    if (listHost) {
      tree_.WriteFile(*listHost, list, area_.line);
      summary_.listBytes += static_cast<std::int64_t>(list.size());
    }
    for (const StrayFile& stray : area_.strays) MakeStray(stray);
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw FixtureError(line, "area " + std::to_string(number_) + ": " + message);
  }

  /// Directories on drives that are not mapped stay record data only.
  void MakeDirectory(const std::string& dosDir) {
    if (auto host = tree_.Map(dosDir)) tree_.MakeDirectory(*host, area_.line);
  }

  void AddLine(std::string& list, const std::string& text) const { list += text + area_.lineEnd; }

  /// `described`: a file line of the description, not a generated entry,
  /// which stays a placeholder whatever the board's archives are.
  void AddEntry(std::string& list, const ListedFile& file, bool described = true) {
    AddLine(list, EntryText(board_.columns, file.name, file.size, ListDateText(file.date), file.description));
    for (const std::string& text : file.continuation) AddLine(list, ContinuationText(board_.columns, text));
    ++summary_.entries;
    if (file.onDisk && area_.makeFiles) MakeListedFile(file, described);
  }

  void MakeListedFile(const ListedFile& file, bool described) {
    const std::string& dir = file.dir.empty() ? area_.path : file.dir;
    auto host = tree_.Map(JoinDos(dir, file.name));
    if (!host) Fail(file.line, file.name + " has no directory on a mapped drive (give a path or a dir line, or mark it \"missing\")");
    std::int64_t size = file.diskSize.value_or(file.size);
    Date date = file.diskDate.value_or(file.date);
    FileBytes bytes = described ? Content(file.name, size, date, file.diz, file.line) : FileBytes{{}, size, {}};
    tree_.MakeFile(*host, bytes, date, file.line);
    ++summary_.filesOnDisk;
  }

  /// A real archive where the board asks for one, else zeros of the size.
  FileBytes Content(std::string_view name, std::int64_t size, const Date& date, const DizLines& diz, int line) const {
    std::optional<ArchiveKind> kind = ArchiveKindOf(name);
    if (!diz.lines.empty() && !board_.realArchives) Fail(diz.line, "diz lines need \"archives real\"");
    if (!diz.lines.empty() && !kind) Fail(diz.line, "only a ZIP or ARJ archive holds a FILE_ID.DIZ");
    if (!board_.realArchives || !kind) return {{}, size, {}};
    std::optional<std::string> text;
    if (!diz.lines.empty()) {
      text.emplace();
      for (const std::string& line : diz.lines) *text += line + "\r\n";
    }
    return RealArchive(*kind, name.substr(name.find_last_of("\\/") + 1), size, date, text, line);
  }

  /// Where the FILES.LST goes; none for an area without one.
  std::optional<std::filesystem::path> ListTarget() {
    bool hasLines = !area_.lines.empty() || area_.generatedEntries > 0;
    if (area_.listMissing) {
      if (hasLines) Fail(area_.line, "a list marked list-missing has no lines");
      return std::nullopt;
    }
    // A path without a colon, such as NONE, means the area has no list, which is accepted only
    // when there are no lines to write.
    if (area_.listPath.find(':') == std::string::npos) {
      if (hasLines) Fail(area_.line, "the list path has no drive, so its lines cannot be written");
      return std::nullopt;
    }
    auto host = tree_.Map(area_.listPath);
    // Unlike the two cases above, this fails even for an area without lines: a path with a drive
    // promises a list, if only an empty one.
    if (!host) Fail(area_.line, "the list path lies on no mapped drive (or mark it \"list-missing\")");
    return host;
  }

  void MakeStray(const StrayFile& stray) {
    bool fullPath = stray.name.find(':') != std::string::npos;
    auto host = tree_.Map(fullPath ? stray.name : JoinDos(area_.path, stray.name), true);
    if (!host) Fail(stray.line, "the stray file lies on no mapped drive");
    tree_.MakeFile(*host, Content(stray.name, stray.size, stray.date, stray.diz, stray.line), stray.date, stray.line);
    ++summary_.filesOnDisk;
  }

  const Board& board_;
  const Area& area_;
  int number_;
  HostTree& tree_;
  BoardSummary& summary_;
};

}  // namespace

void WriteAreaFiles(const Board& board, int areaNumber, HostTree& tree, BoardSummary& summary) {
  AreaWriter(board, areaNumber, tree, summary).Write();
}

}  // namespace zet::fixture
