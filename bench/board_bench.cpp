// The board-scale benchmark: every command on boards of 10, 100 and 1,000
// areas (with --huge also 10,000) of 1,000 entries each, each run paired
// with a baseline that moves the command's bytes and nothing more: the
// lists it must read, the files it must write (at the sizes the command
// wrote them, each published whole: written beside its name, synced and
// renamed over it, as the program publishes them), a list maker's part
// written, read back and deleted, the run log written line by line. The
// baseline is a process of its own, so start-up counts on both sides.
// FILELST (files gone, grown, redated and uploaded, the lists sorted) gets
// its lists back before every run of either side; EXECCMD runs a REM for
// every file, its baseline one trivial program per batch file; zetfile runs
// MKLIST on the same board built again in the older layout.
// Per command and board it prints the medians of the runs: time, baseline,
// the ratio of each pair, peak memory and the time per entry read (list
// entries; for EXECCMD the files in the area directories).
//
//   bench/board_bench [--terminal] [--huge] [--sizes 10,100] [--runs 5]
//                     [--only "LASTUP,SCREEN x5"] [--zetfl PROGRAM] [--outputs DIR]
//                     (from the build directory)
//
// --terminal runs it all inside an 80 x 25 tmux pane; --zetfl times another
// build (its zetfile and zetcmd beside it); --outputs keeps what each command
// wrote (lists, pages, screens, EXECCMD's batch files, the final console
// text) for a byte-for-byte comparison between two builds.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "harness/area_changes.h"
#include "harness/bench_board.h"
#include "harness/byte_moves.h"
#include "harness/median.h"
#include "harness/process_run.h"
#include "harness/tmux_run.h"

namespace {

namespace fs = std::filesystem;
using namespace zet::bench;

struct Options {
  std::vector<int> sizes{10, 100, 1000};
  std::vector<std::string> only;  ///< the rows to measure; empty: all
  int runs = 5;
  bool terminal = false;
  bool inPane = false;  ///< this is the run inside the tmux pane
  fs::path zetfl = fs::path(ZET_BUILD_DIR) / "zetfl";
  fs::path outputs;
  fs::path report;  ///< where the table goes; empty: standard output
};

/// A file or directory a command wrote, kept under this name by --outputs.
struct Kept {
  fs::path from;
  std::string as;
};

struct BenchCommand {
  const char* label;
  std::vector<std::string> words;  ///< option word and configuration file
  /// Entries the command reads, for the time per entry.
  std::function<std::int64_t(const BenchBoard&)> entriesRead;
  /// The baseline's moves; the command's outputs are there from a first run.
  std::function<void(const BenchBoard&, ByteMoves&)> moves;
  /// What the command writes, for --outputs.
  std::function<std::vector<Kept>(const BenchBoard&)> outputs;
  /// Once before the first run, given the command's run: what the board
  /// needs for this command.
  std::function<void(const BenchBoard&, const RunRequest&)> setUp = {};
  /// Before every run of either side, untimed: for a command that changes
  /// the board, the board as it was before.
  std::function<void(const BenchBoard&)> reset = {};
  const char* program = "zetfl";  ///< beside the timed zetfl
};

/// One pass over the areas: their records and their lists.
void ReadLists(const BenchBoard& board, int last, ByteMoves& moves) {
  moves.Read(board.Drive() / "TRIBBS" / "MWORK" / "FAREA.DAT");
  for (int area = 1; area <= last; ++area) moves.Read(board.lists[area - 1]);
}

/// Every file of the site published anew.
void RewriteDirectory(const fs::path& dir, ByteMoves& moves) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) moves.Publish(file, fs::file_size(file));
}

/// A list maker's moves: every list read, its list written through a part.
std::function<void(const BenchBoard&, ByteMoves&)> ListMaker(const char* list) {
  return [list](const BenchBoard& b, ByteMoves& m) {
    ReadLists(b, b.areas, m);
    m.WriteThroughPart(b.dir / "PART.TMP", b.dir / list, fs::file_size(b.dir / list));
  };
}

/// One output in the board's directory, kept under its own name.
std::function<std::vector<Kept>(const BenchBoard&)> Keep(const std::string& output) {
  return [output](const BenchBoard& b) { return std::vector<Kept>{{b.dir / output, fs::path(output).filename()}}; };
}

std::int64_t FilesOnDisk(const BenchBoard& board) {
  std::int64_t files = 0;
  for (int area = 1; area <= board.areasWithFiles; ++area)
    for (const auto& entry : fs::directory_iterator(board.AreaDir(area))) files += entry.is_regular_file();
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

std::vector<BenchCommand> Commands() {
  auto all = [](const BenchBoard& b) { return b.entries; };
  auto withFiles = [](const BenchBoard& b) { return std::int64_t{b.areasWithFiles} * kEntriesPerArea; };
  auto screen = [](const BenchBoard& b, int level, ByteMoves& m) {
    ReadLists(b, b.areas, m);
    fs::path file = b.Drive() / "TRIBBS" / "DISPLAY" / ("dirs" + std::to_string(level) + ".bbs");
    m.Publish(file, fs::file_size(file));
  };
  auto keptLists = [](const BenchBoard& b) { return b.dir / "kept-lists"; };
  return {
      {"MKLIST", {"MKLIST"}, all, ListMaker("ALLFILES.TXT"), Keep("ALLFILES.TXT")},
      {"LASTUP", {"LASTUP"}, all, ListMaker("NEWFILES.TXT"), Keep("NEWFILES.TXT")},
      {"HTMLLIST",
       {"HTMLLIST"},
       all,
       [](const BenchBoard& b, ByteMoves& m) {
         ReadLists(b, b.areas, m);
         RewriteDirectory(b.Drive() / "WWW", m);
       },
       Keep("c/WWW")},
      {"HTMLLIST sysop",
       {"HTMLLIST", "SYSOP.CFG"},
       withFiles,
       [](const BenchBoard& b, ByteMoves& m) {
         ReadLists(b, b.areasWithFiles, m);
         for (int area = 1; area <= b.areasWithFiles; ++area) m.ReadDir(b.AreaDir(area));
         RewriteDirectory(b.Drive() / "WWWSYS", m);
       },
       Keep("c/WWWSYS")},
      {"SCREEN x5",
       {"SCREEN"},
       [](const BenchBoard& b) { return b.entries * static_cast<std::int64_t>(std::size(kScreenLevels)); },
       [screen](const BenchBoard& b, ByteMoves& m) {
         for (int level : kScreenLevels) screen(b, level, m);
       },
       Keep("c/TRIBBS/DISPLAY")},
      {"LOGON",
       {"LOGON"},
       all,
       [screen](const BenchBoard& b, ByteMoves& m) {
         m.Read(b.Drive() / "TRIBBS" / "NODE1" / "TRIBBS.SYS");
         screen(b, kCallerLevel, m);
       },
       Keep("c/TRIBBS/DISPLAY")},
      // Files gone, grown, redated and uploaded; the lists sorted after.
      // Each list is rewritten twice, as the walk does it: reconciled from
      // its backup copy, and sorted after a second backup copy; a listed
      // file is there when it can be opened, which gives its size and date.
      {.label = "FILELST",
       .words = {"FILELST", "FILELST.CFG"},
       .entriesRead = withFiles,
       .moves =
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
      {.label = "EXECCMD REM",
       .words = {"EXECCMD", "EXECCMD.CFG"},
       .entriesRead = FilesOnDisk,
       .moves =
           [](const BenchBoard& b, ByteMoves& m) {
             m.Read(b.Drive() / "TRIBBS" / "MWORK" / "FAREA.DAT");
             std::vector<fs::path> batches;
             for (const auto& entry : fs::directory_iterator(KeptBatches(b))) batches.push_back(entry.path());
             std::sort(batches.begin(), batches.end());
             if (batches.size() != static_cast<std::size_t>(b.areasWithFiles))
               throw std::runtime_error("EXECCMD ran " + std::to_string(batches.size()) + " batch files");
             for (int area = 1; area <= b.areasWithFiles; ++area) {
               m.ReadDir(b.AreaDir(area));
               m.Write(b.dir / "zetcomp.bat", fs::file_size(batches[area - 1]));
               m.Run("/bin/true");
               m.Delete(b.dir / "zetcomp.bat");
             }
           },
       .outputs = Keep("batches"),
       .setUp = KeepBatchFiles},
  };
}

/// The rows on the same board in the older layout.
std::vector<BenchCommand> OlderCommands() {
  return {{.label = "zetfile MKLIST",
           .words = {"MKLIST"},
           .entriesRead = [](const BenchBoard& b) { return b.entries; },
           .moves = ListMaker("ALLFILES.TXT"),
           .outputs = Keep("ALLFILES.TXT"),
           .program = "zetfile"}};
}

struct Row {
  double seconds, baseline, ratio, usPerEntry;
  long peakKb;
};

RunRequest CommandRun(const Options& options, const BenchBoard& board, const BenchCommand& command) {
  RunRequest run;
  fs::path program = std::string_view(command.program) == "zetfl" ? options.zetfl
                                                                    : options.zetfl.parent_path() / command.program;
  run.argv = {program.string()};
  run.argv.insert(run.argv.end(), command.words.begin(), command.words.end());
  run.dir = board.dir;
  run.extraEnv = {"ZETFL_DRIVE_C=" + board.Drive().string(),
                  "COMSPEC=" + (options.zetfl.parent_path() / "zetcmd").string()};
  if (options.inPane) run.output.clear();
  return run;
}

void KeepOutputs(const Options& options, const BenchBoard& board, const BenchCommand& command) {
  fs::path into = options.outputs / std::to_string(board.areas) / command.label;
  fs::remove_all(into);
  fs::create_directories(into);
  for (const Kept& kept : command.outputs(board))
    if (fs::exists(kept.from)) fs::copy(kept.from, into / kept.as, fs::copy_options::recursive);
  fs::copy(board.dir / "ZETERROR.LOG", into / "ZETERROR.LOG");
  if (fs::exists(board.dir / "console.txt")) fs::rename(board.dir / "console.txt", into / "console.txt");
}

Row Measure(const Options& options, const BenchBoard& board, const BenchCommand& command) {
  auto reset = [&] {
    if (command.reset) command.reset(board);
  };
  RunRequest zetfl = CommandRun(options, board, command);
  if (command.setUp) command.setUp(board, zetfl);
  reset();
  RunRequest first = zetfl;
  if (!options.inPane) first.output = board.dir / "console.txt";
  TimedRun(first);  // warms the page cache and leaves the outputs the baseline matches
  if (!options.outputs.empty()) KeepOutputs(options, board, command);
  fs::remove(board.dir / "console.txt");

  ByteMoves moves;
  command.moves(board, moves);
  std::ifstream log(board.dir / "ZETERROR.LOG", std::ios::binary);
  std::string logText(std::istreambuf_iterator<char>(log), {});
  moves.Lines(board.dir / "ZETERROR.LOG", std::max<std::size_t>(1, std::count(logText.begin(), logText.end(), '\n')),
              logText.size());
  fs::path plan = board.dir / "baseline.plan";
  std::ofstream(plan) << moves.steps;
  RunRequest baseline;
  baseline.argv = {fs::read_symlink("/proc/self/exe").string(), "--baseline", plan.string()};
  baseline.dir = board.dir;

  std::vector<double> times, baselines, ratios;
  long peak = 0;
  for (int run = 0; run < options.runs; ++run) {
    reset();
    zet::bench::Measure m = TimedRun(zetfl);
    reset();
    zet::bench::Measure b = TimedRun(baseline);
    times.push_back(m.seconds);
    baselines.push_back(b.seconds);
    ratios.push_back(m.seconds / b.seconds);
    peak = std::max(peak, m.peakKb);
  }
  reset();  // the baseline's bytes out of the lists the next rows read
  double seconds = Median(times);
  return {seconds, Median(baselines), Median(ratios), seconds * 1e6 / double(command.entriesRead(board)), peak};
}

bool Wanted(const Options& options, const std::string& label) {
  return options.only.empty() || std::find(options.only.begin(), options.only.end(), label) != options.only.end();
}

void MeasureRows(const Options& options, const BenchBoard& board, const std::vector<BenchCommand>& commands,
                 std::FILE* out) {
  for (const BenchCommand& command : commands) {
    if (!Wanted(options, command.label)) continue;
    Row row = Measure(options, board, command);
    std::fprintf(out, "%-16s %9.3f %10.3f %7.2f %9ld %9.3f\n", command.label, row.seconds, row.baseline, row.ratio,
                 row.peakKb, row.usPerEntry);
    std::fflush(out);
  }
}

void BenchBoardSize(const Options& options, const fs::path& root, int areas, std::FILE* out) {
  fs::path dir = root / ("board" + std::to_string(areas));
  BenchBoard board = MakeBenchBoard(dir, areas);
  std::fprintf(out, "\n%d areas x %d entries, %.1f MB of FILES.LST, %s, medians of %d runs\n", areas,
               kEntriesPerArea, board.listBytes / 1e6, options.inPane ? "tmux 80x25" : "redirected",
               options.runs);
  std::fprintf(out, "%-16s %9s %10s %7s %9s %9s\n", "command", "time s", "baseline s", "ratio", "peak KB",
               "us/entry");
  std::fflush(out);
  MeasureRows(options, board, Commands(), out);
  fs::remove_all(dir);
  std::vector<BenchCommand> older = OlderCommands();
  if (std::none_of(older.begin(), older.end(), [&](const BenchCommand& c) { return Wanted(options, c.label); })) return;
  MeasureRows(options, MakeOlderBenchBoard(dir, areas), older, out);
  fs::remove_all(dir);
}

std::vector<std::string> ParseLabels(const std::string& text) {
  std::vector<std::string> labels;
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t comma = std::min(text.find(',', at), text.size());
    labels.push_back(text.substr(at, comma - at));
    at = comma + 1;
  }
  return labels;
}

std::vector<int> ParseSizes(const std::string& text) {
  std::vector<int> sizes;
  if (!text.empty())
    for (const std::string& size : ParseLabels(text)) sizes.push_back(std::stoi(size));
  return sizes;
}

/// The items joined by commas, as ParseLabels takes them apart.
std::string CommaList(const std::vector<std::string>& items) {
  std::string list;
  for (const std::string& item : items) list += (list.empty() ? "" : ",") + item;
  return list;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--terminal") options.terminal = true;
    else if (arg == "--huge") options.sizes.push_back(10000);
    else if (arg == "--sizes") options.sizes = ParseSizes(value());
    else if (arg == "--only") options.only = ParseLabels(value());
    else if (arg == "--runs") options.runs = std::max(1, std::stoi(value()));
    else if (arg == "--zetfl") options.zetfl = fs::absolute(value());
    else if (arg == "--outputs") options.outputs = fs::absolute(value());
    else if (arg == "--report") options.report = value(), options.inPane = true;
    else throw std::runtime_error("unknown option " + arg);
  }
  return options;
}

/// The same benchmark again inside a tmux pane, its table through a file.
int RunOnTerminal(const Options& options, const fs::path& root) {
  fs::path report = root / "report.txt";
  std::vector<std::string> argv{fs::read_symlink("/proc/self/exe").string(), "--report", report.string(),
                                "--runs", std::to_string(options.runs), "--zetfl", options.zetfl.string()};
  std::vector<std::string> sizes;
  for (int size : options.sizes) sizes.push_back(std::to_string(size));
  argv.insert(argv.end(), {"--sizes", CommaList(sizes)});
  if (!options.only.empty()) argv.insert(argv.end(), {"--only", CommaList(options.only)});
  if (!options.outputs.empty()) argv.insert(argv.end(), {"--outputs", options.outputs.string()});
  int code = RunInTmuxPane(root / "tmux", argv);
  std::ifstream in(report);
  std::printf("%s", std::string(std::istreambuf_iterator<char>(in), {}).c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--baseline") return CarryOut(argv[2]);
  fs::path root;
  try {
    Options options = ParseOptions(argc, argv);
    root = fs::temp_directory_path() / ("zetfl-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(root);
    int code = 0;
    if (options.terminal) {
      code = RunOnTerminal(options, root);
    } else {
      std::FILE* out = options.report.empty() ? stdout : std::fopen(options.report.c_str(), "w");
      if (out == nullptr) throw std::runtime_error("cannot write " + options.report.string());
      for (int areas : options.sizes) BenchBoardSize(options, root, areas, out);
      if (out != stdout) std::fclose(out);
    }
    fs::remove_all(root);
    return code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "board_bench: %s\n", e.what());
    if (std::FILE* report = argc > 2 && std::string(argv[1]) == "--report" ? std::fopen(argv[2], "a") : nullptr) {
      std::fprintf(report, "board_bench: %s\n", e.what());  // the pane's own text is lost with it
      std::fclose(report);
    }
    if (!root.empty()) fs::remove_all(root);
    return 1;
  }
}
