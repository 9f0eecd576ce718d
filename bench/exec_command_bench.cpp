// EXECCMD over one area of 10,000 matching files: one batch file of 10,000
// command lines, run once. Three runs, each started as the operator would:
//   zetfl alone      the interpreter is /bin/true: the search, the batch
//                    file and the console, no command run
//   zetcmd alone     the same batch file given to zetcmd directly
//   zetfl + zetcmd   the whole command, its output in the window
// with ECHO (zetcmd's own) and with a real program (`true`) as the command.
// Prints time and peak memory of each; the first run's batch file is kept
// and checked. Then the cost per file of the whole command with `true`,
// paired with the least it can cost: starting that program as often from
// here, run by run in turn; medians with the least and the most.
//
//   bench/exec_command_bench [--files 10000] [--pairs 5]   (from the build directory)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "boardfixture/board_fixture.h"
#include "harness/median.h"
#include "harness/process_run.h"

namespace {

namespace fs = std::filesystem;
using namespace zet::bench;

const fs::path kBuild = ZET_BUILD_DIR;

void Write(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

int CountLines(const fs::path& file, const std::string& prefix) {
  std::ifstream in(file, std::ios::binary);
  int count = 0;
  for (std::string line; std::getline(in, line);) count += line.rfind(prefix, 0) == 0;
  return count;
}

struct Bench {
  fs::path dir;
  std::vector<std::string> env;

  void Config(const std::string& commandTemplate) const {
    Write(dir / "ZETFL.CFG", "[INIT]\r\nPATH=C:\\TRIBBS\\\r\n[EXECCMD]\r\nEXECFCMD=*," + commandTemplate +
                                 "\r\nAREA=1\r\n");
  }
  Measure Zetfl(const std::string& comspec) const {
    std::vector<std::string> extra = env;
    extra.push_back("COMSPEC=" + comspec);
    return TimedRun({{(kBuild / "zetfl").string(), "EXECCMD"}, dir, extra});
  }
  Measure Zetcmd(const fs::path& batch) const {
    fs::copy_file(batch, dir / "zetcomp.bat", fs::copy_options::overwrite_existing);
    Measure m = TimedRun({{(kBuild / "zetcmd").string(), "/C", "ZETCOMP.BAT"}, dir, env});
    fs::remove(dir / "zetcomp.bat");
    return m;
  }
};

void Report(const char* label, const Measure& m) {
  std::printf("  %-34s %8.2f s %9ld KB\n", label, m.seconds, m.peakKb);
}

/// Seconds to start /bin/true `times` times, one after another.
double BareSpawns(const fs::path& dir, int times) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) TimedRun({{"/bin/true"}, dir, {}});
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReportSpread(const char* label, const std::vector<double>& values, const char* unit) {
  auto [least, most] = std::minmax_element(values.begin(), values.end());
  std::printf("  %-34s %8.3f %s [%.3f-%.3f]\n", label, Median(values), unit, *least, *most);
}

}  // namespace

int main(int argc, char** argv) {
  int files = 10000;
  int pairs = 5;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string option = argv[i];
    if (option == "--files") files = std::atoi(argv[++i]);
    else if (option == "--pairs") pairs = std::max(1, std::atoi(argv[++i]));
  }
  Bench bench;
  bench.dir = fs::temp_directory_path() / ("zetexec-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(bench.dir / "c");
  bench.env = {"ZETFL_DRIVE_C=" + (bench.dir / "c").string()};
  zet::fixture::BuildBoard("bbs C:\\TRIBBS\\\ngenerate 1 areas " + std::to_string(files) + " entries\n",
                           {{'C', bench.dir / "c"}});

  // The first run keeps its batch file and counts how often it was run.
  fs::path keeper = bench.dir / "keepbat";
  Write(keeper, "#!/bin/sh\ncp zetcomp.bat kept.bat\necho run >> runs.txt\n");
  fs::permissions(keeper, fs::perms::owner_all);
  bench.Config("ECHO %FILE%");
  bench.Zetfl(keeper.string());
  int lines = CountLines(bench.dir / "kept.bat", "ECHO F");
  int runs = CountLines(bench.dir / "runs.txt", "run");
  std::printf("EXECCMD over one area of %d matching files: %d command lines in one batch file, run %d time(s)\n",
              files, lines, runs);
  if (lines != files || runs != 1) {
    std::fprintf(stderr, "expected %d lines run once\n", files);
    return 1;
  }
  Report("zetfl alone (interpreter /bin/true)", bench.Zetfl("/bin/true"));
  std::string zetcmd = (kBuild / "zetcmd").string();
  for (const char* command : {"ECHO %FILE%", "true %FILE%"}) {
    bench.Config(command);
    std::printf("command %s\n", command);
    Report("zetfl + zetcmd", bench.Zetfl(zetcmd));
    fs::path batch = bench.dir / "kept.bat";
    bench.Zetfl(keeper.string());
    Report("zetcmd alone on the same batch", bench.Zetcmd(batch));
  }
  bench.Config("true %FILE%");
  std::vector<double> whole, bare, ratio;
  for (int pair = 0; pair < pairs; ++pair) {
    whole.push_back(bench.Zetfl(zetcmd).seconds * 1000 / files);
    bare.push_back(BareSpawns(bench.dir, files) * 1000 / files);
    ratio.push_back(whole.back() / bare.back());
  }
  std::printf("per file, %d pairs: median [least-most]\n", pairs);
  ReportSpread("zetfl + zetcmd, true %FILE%", whole, "ms");
  ReportSpread("bare: /bin/true started", bare, "ms");
  ReportSpread("ratio to the bare start", ratio, "x ");
  fs::remove_all(bench.dir);
  return 0;
}
