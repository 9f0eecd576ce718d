// The board-scale benchmark: every command on boards of 10, 100 and 1,000
// areas (with --huge also 10,000) of 1,000 entries each, and EXECCMD running
// `true` for every file of one area of as many files. Each run of a command
// is paired, in turn, with two plans carried out by the lean floor program
// (bench_commands.h): the floor, what the command's outputs cost at the
// least, and the design baseline, what the program's design does with the
// same bytes. Both are processes of their own, so start-up counts on every
// side, and both write the run log line by line as the command wrote it.
// FILELST (files gone, grown, redated and
// uploaded, the lists sorted) gets its lists back before every run of each
// side; zetfile runs MKLIST on the same board built again in the older
// layout.
// Per command and board it prints the median and the range of the runs:
// time, floor, design baseline, the ratio of each pair to the floor and to
// the design, peak memory and the time per entry read (list entries; for
// EXECCMD the files in the area directories).
//
//   bench/board_bench [--terminal] [--huge] [--sizes 10,100] [--runs 5]
//                     [--only "LASTUP,SCREEN x5"] [--zetfl PROGRAM] [--outputs DIR]
//                     (from the build directory)
//
// --terminal runs it all inside an 80 x 25 tmux pane; --zetfl times another
// build (its zetfile and zetcmd beside it) against this build's floor;
// --outputs keeps what each command wrote (lists, pages, screens, EXECCMD's
// batch files, the final console text) for a byte-for-byte comparison
// between two builds.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "harness/bench_board.h"
#include "harness/bench_commands.h"
#include "harness/byte_moves.h"
#include "harness/median.h"
#include "harness/process_run.h"
#include "harness/tmux_run.h"

namespace {

namespace fs = std::filesystem;
using namespace zet::bench;

const fs::path kFloorProgram = fs::path(ZET_BUILD_DIR) / "bench" / "lean_floor";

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

/// The median of a row's runs and their range.
struct Spread {
  double median, min, max;
};

Spread SpreadOf(const std::vector<double>& values) {
  auto [min, max] = std::minmax_element(values.begin(), values.end());
  return {Median(values), *min, *max};
}

struct Row {
  Spread seconds, floor, design, toFloor, toDesign;
  double usPerEntry;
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

void KeepOutputs(const Options& options, int size, const BenchBoard& board, const BenchCommand& command) {
  fs::path into = options.outputs / std::to_string(size) / command.label;
  fs::remove_all(into);
  fs::create_directories(into);
  for (const Kept& kept : command.outputs(board))
    if (fs::exists(kept.from)) fs::copy(kept.from, into / kept.as, fs::copy_options::recursive);
  fs::copy(board.dir / "ZETERROR.LOG", into / "ZETERROR.LOG");
  if (fs::exists(board.dir / "console.txt")) fs::rename(board.dir / "console.txt", into / "console.txt");
}

/// The plan written beside the board, carried out by the floor program.
RunRequest PlanRun(const BenchBoard& board, const std::string& name, const ByteMoves& moves) {
  fs::path plan = board.dir / (name + ".plan");
  std::ofstream(plan) << moves.steps;
  return {{kFloorProgram.string(), plan.string()}, board.dir, {}};
}

/// The floor and the design plans of a command whose outputs are there.
std::pair<RunRequest, RunRequest> Plans(const BenchBoard& board, const BenchCommand& command) {
  fs::path log = board.dir / "ZETERROR.LOG";
  std::ifstream in(log, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  std::size_t lines = std::max<std::size_t>(1, std::count(text.begin(), text.end(), '\n'));
  ByteMoves floor, design;
  command.floor(board, floor);
  floor.Lines(log, lines, text.size());
  command.design(board, design);
  design.Lines(log, lines, text.size());
  return {PlanRun(board, "floor", floor), PlanRun(board, "design", design)};
}

Row Measure(const Options& options, int size, const BenchBoard& board, const BenchCommand& command) {
  auto reset = [&] {
    if (command.reset) command.reset(board);
  };
  RunRequest zetfl = CommandRun(options, board, command);
  if (command.setUp) command.setUp(board, zetfl);
  reset();
  RunRequest first = zetfl;
  if (!options.inPane) first.output = board.dir / "console.txt";
  TimedRun(first);  // warms the page cache and leaves the outputs the plans match
  if (!options.outputs.empty()) KeepOutputs(options, size, board, command);
  fs::remove(board.dir / "console.txt");
  auto [floor, design] = Plans(board, command);

  std::vector<double> times, floors, designs, toFloor, toDesign;
  long peak = 0;
  auto timed = [&](const RunRequest& run) {
    reset();
    return TimedRun(run);
  };
  for (int run = 0; run < options.runs; ++run) {
    // Each side comes first, second and third in turn: a run that follows
    // a large writer pays for the pages that writer left in the cache, and
    // no side may always follow the same one.
    zet::bench::Measure m;
    double f = 0, d = 0;
    for (int turn = 0; turn < 3; ++turn) {
      int side = (run + turn) % 3;
      if (side == 0) m = timed(zetfl);
      else if (side == 1) f = timed(floor).seconds;
      else d = timed(design).seconds;
    }
    times.push_back(m.seconds);
    floors.push_back(f);
    designs.push_back(d);
    toFloor.push_back(m.seconds / f);
    toDesign.push_back(m.seconds / d);
    peak = std::max(peak, m.peakKb);
  }
  reset();  // the plans' bytes out of the lists the next rows read
  Spread seconds = SpreadOf(times);
  return {seconds,           SpreadOf(floors), SpreadOf(designs),
          SpreadOf(toFloor), SpreadOf(toDesign), seconds.median * 1e6 / double(command.entriesRead(board)),
          peak};
}

bool Wanted(const Options& options, const std::string& label) {
  return options.only.empty() || std::find(options.only.begin(), options.only.end(), label) != options.only.end();
}

bool AnyWanted(const Options& options, const std::vector<BenchCommand>& commands) {
  return std::any_of(commands.begin(), commands.end(), [&](const BenchCommand& c) { return Wanted(options, c.label); });
}

void PrintHeading(std::FILE* out) {
  std::fprintf(out, "%-16s %-24s %8s %8s %-19s %-19s %8s %9s\n", "command", "time s (min-max)", "floor s",
               "design s", "/floor (min-max)", "/design (min-max)", "peak KB", "us/entry");
}

std::string WithRange(const char* format, const Spread& s) {
  char text[64];
  std::snprintf(text, sizeof text, format, s.median, s.min, s.max);
  return text;
}

void MeasureRows(const Options& options, int size, const BenchBoard& board,
                 const std::vector<BenchCommand>& commands, std::FILE* out) {
  for (const BenchCommand& command : commands) {
    if (!Wanted(options, command.label)) continue;
    Row row = Measure(options, size, board, command);
    std::fprintf(out, "%-16s %-24s %8.3f %8.3f %-19s %-19s %8ld %9.3f\n", command.label,
                 WithRange("%.3f (%.3f-%.3f)", row.seconds).c_str(), row.floor.median, row.design.median,
                 WithRange("%.2f (%.2f-%.2f)", row.toFloor).c_str(), WithRange("%.2f (%.2f-%.2f)", row.toDesign).c_str(),
                 row.peakKb, row.usPerEntry);
    std::fflush(out);
  }
}

void BenchBoardSize(const Options& options, const fs::path& root, int areas, std::FILE* out) {
  fs::path dir = root / ("board" + std::to_string(areas));
  std::vector<BenchCommand> commands = BoardCommands(), older = OlderCommands(), exec = ExecCommands();
  std::fprintf(out, "\n%d areas x %d entries, %s, medians of %d runs\n", areas, kEntriesPerArea,
               options.inPane ? "tmux 80x25" : "redirected", options.runs);
  if (AnyWanted(options, commands)) {
    BenchBoard board = MakeBenchBoard(dir, areas);
    std::fprintf(out, "%.1f MB of FILES.LST\n", static_cast<double>(board.listBytes) / 1e6);
    PrintHeading(out);
    MeasureRows(options, areas, board, commands, out);
    fs::remove_all(dir);
  }
  if (AnyWanted(options, older)) {
    PrintHeading(out);
    MeasureRows(options, areas, MakeOlderBenchBoard(dir, areas), older, out);
    fs::remove_all(dir);
  }
  if (AnyWanted(options, exec)) {
    std::fprintf(out, "EXECCMD true: one area of %d files\n", areas);
    PrintHeading(out);
    MeasureRows(options, areas, MakeExecBenchBoard(dir, areas), exec, out);
    fs::remove_all(dir);
  }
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
