#include "harness/bench_commands.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "harness/area_changes.h"

namespace zet::bench {

namespace fs = std::filesystem;

namespace {

fs::path AreaFile(const BenchBoard& board) { return board.Drive() / "TRIBBS" / "MWORK" / "FAREA.DAT"; }

/// One pass over the areas: their records and their lists.
void ReadLists(const BenchBoard& board, int last, ByteMoves& moves) {
  moves.Read(AreaFile(board));
  for (int area = 1; area <= last; ++area) moves.Read(board.lists[area - 1]);
}

/// What every command reads first: its configuration, the board's data set
/// that is checked before the areas are counted (the older layout has no
/// NETWORK.DAT) and the area records.
void ReadInputs(const BenchBoard& board, const std::string& config, ByteMoves& moves) {
  moves.Read(board.dir / config);
  for (const char* name : {"MCONF.DAT", "USERS.DAT", "NETWORK.DAT"})
    if (fs::path file = board.Drive() / "TRIBBS" / "MWORK" / name; fs::exists(file)) moves.Read(file);
  moves.Read(AreaFile(board));
}

/// The files of a directory, in name order.
std::vector<fs::path> FilesIn(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

/// Every file of the site published anew, each on its own.
void RewriteDirectory(const fs::path& dir, ByteMoves& moves) {
  for (const fs::path& file : FilesIn(dir)) moves.Publish(file, fs::file_size(file));
}

/// The same as one set.
void StageDirectory(const fs::path& dir, ByteMoves& moves) {
  for (const fs::path& file : FilesIn(dir)) moves.Stage(file, fs::file_size(file));
  moves.Sync();
}

/// The icons HTMLLIST copies into its directory.
void ReadIcons(const BenchBoard& board, ByteMoves& moves) {
  for (const char* icon : kIconFiles) moves.Read(board.dir / icon);
}

fs::path Screen(const BenchBoard& board, int level) {
  return board.Drive() / "TRIBBS" / "DISPLAY" / ("dirs" + std::to_string(level) + ".bbs");
}

fs::path DropFile(const BenchBoard& board) { return board.Drive() / "TRIBBS" / "NODE1" / "TRIBBS.SYS"; }

/// A list maker as designed: every list read, its list written through a part.
Plan ListMaker(const char* list) {
  return [list](const BenchBoard& b, ByteMoves& m) {
    ReadLists(b, b.areas, m);
    m.WriteThroughPart(b.dir / "PART.TMP", b.dir / list, fs::file_size(b.dir / list));
  };
}

/// The least a list maker does: every list read, its list written once.
Plan LeanListMaker(const char* list) {
  return [list](const BenchBoard& b, ByteMoves& m) {
    ReadInputs(b, "ZETFL.CFG", m);
    for (int area = 1; area <= b.areas; ++area) m.Read(b.lists[area - 1]);
    m.Publish(b.dir / list, fs::file_size(b.dir / list));
  };
}

/// One output in the board's directory, kept under its own name.
std::function<std::vector<Kept>(const BenchBoard&)> Keep(const std::string& output) {
  return [output](const BenchBoard& b) { return std::vector<Kept>{{b.dir / output, fs::path(output).filename()}}; };
}

/// A list maker's row: `word` writing `list` over every area.
BenchCommand ListMakerRow(const char* label, const char* word, const char* list) {
  return {.label = label,
          .words = {word},
          .entriesRead = [](const BenchBoard& b) { return b.entries; },
          .design = ListMaker(list),
          .floor = LeanListMaker(list),
          .outputs = Keep(list)};
}

/// HTMLLIST's row: the site in `site`; with the sysop's links the areas
/// with files, their directories read for the links.
BenchCommand SiteRow(const char* label, const std::string& config, const std::string& site, bool links) {
  auto last = [links](const BenchBoard& b) { return links ? b.areasWithFiles : b.areas; };
  return {.label = label,
          .words = {"HTMLLIST", config},
          .entriesRead = [last](const BenchBoard& b) { return std::int64_t{last(b)} * kEntriesPerArea; },
          .design =
              [=](const BenchBoard& b, ByteMoves& m) {
                ReadLists(b, last(b), m);
                if (links)
                  for (int area = 1; area <= last(b); ++area) m.ReadDir(b.AreaDir(area));
                RewriteDirectory(b.Drive() / site, m);
              },
          .floor =
              [=](const BenchBoard& b, ByteMoves& m) {
                ReadInputs(b, config, m);
                for (int area = 1; area <= last(b); ++area) {
                  m.Read(b.lists[area - 1]);
                  if (links) m.ReadDir(b.AreaDir(area));
                }
                ReadIcons(b, m);
                StageDirectory(b.Drive() / site, m);
              },
          .outputs = Keep("c/" + site)};
}

std::int64_t FilesOnDisk(const BenchBoard& board) {
  std::int64_t files = 0;
  for (int area = 1; area <= board.areasWithFiles; ++area)
    files += static_cast<std::int64_t>(FilesIn(board.AreaDir(area)).size());
  return files;
}

fs::path KeptBatches(const BenchBoard& board) { return board.dir / "batches"; }

/// A run of EXECCMD whose interpreter only keeps each batch file, in order:
/// the sizes for the baseline and the batch files for --outputs.
void KeepBatchFiles(const BenchBoard& board, RunRequest run) {
  fs::path batches = KeptBatches(board), keeper = board.dir / "keepbat.sh";
  fs::remove_all(batches);
  fs::create_directories(batches);
  std::ofstream(keeper) << "#!/bin/sh\ncp zetcomp.bat \"batches/$(printf %05d $(ls batches | wc -l)).bat\"\n";
  fs::permissions(keeper, fs::perms::owner_all);
  run.extraEnv.insert(run.extraEnv.begin(), "COMSPEC=" + keeper.string());
  run.output = "/dev/null";
  TimedRun(run);
}

/// EXECCMD as designed: per area its directory read and a batch file
/// written, run by the interpreter (a trivial program stands for it) and
/// deleted; `perFile` for each file the batch file runs.
Plan ExecBatches(const std::string& perFile) {
  return [perFile](const BenchBoard& b, ByteMoves& m) {
    m.Read(AreaFile(b));
    std::vector<fs::path> batches = FilesIn(KeptBatches(b));
    if (batches.size() != static_cast<std::size_t>(b.areasWithFiles))
      throw std::runtime_error("EXECCMD ran " + std::to_string(batches.size()) + " batch files");
    for (int area = 1; area <= b.areasWithFiles; ++area) {
      m.ReadDir(b.AreaDir(area));
      m.Write(b.dir / "zetcomp.bat", fs::file_size(batches[area - 1]));
      m.Run("/bin/true");
      if (!perFile.empty())
        for (const fs::path& file : FilesIn(b.AreaDir(area))) m.Run(perFile, file.string());
      m.Delete(b.dir / "zetcomp.bat");
    }
  };
}

/// EXECCMD's row: `perFile` run for every file of the areas with files, or
/// with none (a REM) only the interpreter once per batch file. The floor
/// writes each batch file and starts the children it must, bare: a trivial
/// program for the interpreter, then `perFile` for each file.
BenchCommand ExecRow(const char* label, const std::string& perFile) {
  return {.label = label,
          .words = {"EXECCMD", "EXECCMD.CFG"},
          .entriesRead = FilesOnDisk,
          .design = ExecBatches(perFile),
          .floor =
              [perFile](const BenchBoard& b, ByteMoves& m) {
                ReadInputs(b, "EXECCMD.CFG", m);
                std::vector<fs::path> batches = FilesIn(KeptBatches(b));
                for (int area = 1; area <= b.areasWithFiles; ++area) {
                  m.ReadDir(b.AreaDir(area));
                  m.Write(b.dir / "zetcomp.bat", fs::file_size(batches.at(area - 1)));
                  m.Run("/bin/true");
                  if (!perFile.empty())
                    for (const fs::path& file : FilesIn(b.AreaDir(area))) m.Run(perFile, file.string());
                  m.Delete(b.dir / "zetcomp.bat");
                }
              },
          .outputs = Keep("batches"),
          .setUp = KeepBatchFiles};
}

}  // namespace

// Every generated area is public and of level 10: each screen lists every
// area, so each list is read once by the floor and once per screen by the
// design.
std::vector<BenchCommand> BoardCommands() {
  auto all = [](const BenchBoard& b) { return b.entries; };
  auto withFiles = [](const BenchBoard& b) { return std::int64_t{b.areasWithFiles} * kEntriesPerArea; };
  auto keptLists = [](const BenchBoard& b) { return b.dir / "kept-lists"; };
  auto designScreen = [](const BenchBoard& b, int level, ByteMoves& m) {
    ReadLists(b, b.areas, m);
    m.Publish(Screen(b, level), fs::file_size(Screen(b, level)));
  };
  // The screens of a run are one set; one alone is published on its own.
  auto leanScreens = [](const BenchBoard& b, std::vector<int> levels, ByteMoves& m) {
    ReadInputs(b, "ZETFL.CFG", m);
    if (levels.size() == 1) m.Read(DropFile(b));
    for (int area = 1; area <= b.areas; ++area) m.Read(b.lists[area - 1]);
    if (levels.size() == 1) {
      m.Publish(Screen(b, levels[0]), fs::file_size(Screen(b, levels[0])));
      return;
    }
    for (int level : levels) m.Stage(Screen(b, level), fs::file_size(Screen(b, level)));
    m.Sync();
  };
  return {
      ListMakerRow("MKLIST", "MKLIST", "ALLFILES.TXT"),
      ListMakerRow("LASTUP", "LASTUP", "NEWFILES.TXT"),
      SiteRow("HTMLLIST", "ZETFL.CFG", "WWW", false),
      SiteRow("HTMLLIST sysop", "SYSOP.CFG", "WWWSYS", true),
      {.label = "SCREEN x5",
       .words = {"SCREEN"},
       .entriesRead = [](const BenchBoard& b) { return b.entries * static_cast<std::int64_t>(std::size(kScreenLevels)); },
       .design =
           [designScreen](const BenchBoard& b, ByteMoves& m) {
             for (int level : kScreenLevels) designScreen(b, level, m);
           },
       .floor =
           [leanScreens](const BenchBoard& b, ByteMoves& m) {
             leanScreens(b, std::vector<int>(std::begin(kScreenLevels), std::end(kScreenLevels)), m);
           },
       .outputs = Keep("c/TRIBBS/DISPLAY")},
      {.label = "LOGON",
       .words = {"LOGON"},
       .entriesRead = all,
       .design =
           [designScreen](const BenchBoard& b, ByteMoves& m) {
             m.Read(DropFile(b));
             designScreen(b, kCallerLevel, m);
           },
       .floor = [leanScreens](const BenchBoard& b, ByteMoves& m) { leanScreens(b, {kCallerLevel}, m); },
       .outputs = Keep("c/TRIBBS/DISPLAY")},
      // Files gone, grown, redated and uploaded; the lists sorted after.
      // As designed each list is rewritten twice: reconciled from its backup
      // copy, and sorted after a second backup copy; a listed file is there
      // when it can be opened, which gives its size and date. The floor
      // reads each list once, takes every file's facts from its directory,
      // writes the backup copy and the new list once, all of them one set:
      // the backup copy is the list as it stood, as safe on disk as the
      // list that replaces it.
      {.label = "FILELST",
       .words = {"FILELST", "FILELST.CFG"},
       .entriesRead = withFiles,
       .design =
           [](const BenchBoard& b, ByteMoves& m) {
             ReadLists(b, b.areasWithFiles, m);
             for (int area = 1; area <= b.areasWithFiles; ++area) {
               fs::path backup = b.AreaDir(area) / "FILES.BAK", list = b.lists[area - 1];
               m.Write(backup, fs::file_size(backup));
               m.Read(backup);
               m.OpenAll(b.AreaDir(area));
               m.Publish(list, fs::file_size(list));
               m.Read(list);
               m.Write(backup, fs::file_size(backup));
               m.Publish(list, fs::file_size(list));
             }
           },
       .floor =
           [](const BenchBoard& b, ByteMoves& m) {
             ReadInputs(b, "FILELST.CFG", m);
             for (int area = 1; area <= b.areasWithFiles; ++area) {
               fs::path backup = b.AreaDir(area) / "FILES.BAK", list = b.lists[area - 1];
               m.Read(list);
               m.StatAll(b.AreaDir(area));
               m.Stage(backup, fs::file_size(backup));
               m.Stage(list, fs::file_size(list));
             }
             m.Sync();
           },
       .outputs =
           [](const BenchBoard& b) {
             std::vector<Kept> kept;
             for (int area = 1; area <= b.areasWithFiles; ++area) {
               std::string name = b.AreaDir(area).filename().string();
               kept.push_back({b.lists[area - 1], name + ".LST"});
               kept.push_back({b.AreaDir(area) / "FILES.BAK", name + ".BAK"});
             }
             return kept;
           },
       .setUp = [keptLists](const BenchBoard& b, const RunRequest&) { ChangeAreaFiles(b, keptLists(b)); },
       .reset = [keptLists](const BenchBoard& b) { RestoreLists(b, keptLists(b)); }},
      ExecRow("EXECCMD REM", ""),
  };
}

std::vector<BenchCommand> OlderCommands() {
  BenchCommand row = ListMakerRow("zetfile MKLIST", "MKLIST", "ALLFILES.TXT");
  row.program = "zetfile";
  return {row};
}

std::vector<BenchCommand> ExecCommands() { return {ExecRow("EXECCMD true", "/bin/true")}; }

}  // namespace zet::bench
