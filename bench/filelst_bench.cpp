// FILELST over large areas, against the bare cost of reading the area's
// list and writing as many bytes once, each in a process of its own:
//   10,000 listed files and 1,000 new ones (text files: the description is
//   the fixed one, no archiver runs), every check on;
//   100,000 listed files, every check on;
//   1,500 entries sorted newest first.
// Each row is the median of its runs; the list is put back before each. The
// reconciliation should cost about as much per entry at 100,000 as at 10,000.
//
//   bench/filelst_bench [--runs 5]   (from the build directory)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "boardfixture/board_fixture.h"
#include "harness/byte_moves.h"
#include "harness/carry_out.h"
#include "harness/median.h"
#include "harness/process_run.h"

namespace {

namespace fs = std::filesystem;
using namespace zet::bench;

const fs::path kBuild = ZET_BUILD_DIR;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct Row {
  double seconds = 0, baseline = 0;
  long peakKb = 0;
};

/// One board of one area in its own directory.
struct Area {
  fs::path dir, list;
  std::string original;

  Area(const fs::path& root, const std::string& name, const std::string& generate) : dir(root / name) {
    fs::create_directories(dir / "c");
    zet::fixture::BuildBoard("bbs C:\\TRIBBS\\\n" + generate, {{'C', dir / "c"}});
    list = dir / "c/GEN/A0001/FILES.LST";
    original = ReadFile(list);
  }
  void Config(const std::string& section) const {
    WriteFile(dir / "ZETFL.CFG", "[INIT]\r\nPATH=C:\\TRIBBS\\\r\n[FILELST]\r\n" + section + "AREA=1\r\n");
  }
  Row Measure(int runs) const {
    RunRequest zetfl{{(kBuild / "zetfl").string(), "FILELST"}, dir, {"ZETFL_DRIVE_C=" + (dir / "c").string()}};
    ByteMoves moves;
    moves.Read(list);
    moves.Write(dir / "baseline.out", original.size());
    fs::path plan = dir / "baseline.plan";
    std::ofstream(plan) << moves.steps;
    RunRequest baseline{{fs::read_symlink("/proc/self/exe").string(), "--baseline", plan.string()}, dir, {}};
    std::vector<double> times, baselines;
    Row row;
    for (int run = 0; run <= runs; ++run) {
      WriteFile(list, original);
      zet::bench::Measure m = TimedRun(zetfl);
      zet::bench::Measure b = TimedRun(baseline);
      if (run == 0) continue;  // warms the page cache
      times.push_back(m.seconds);
      baselines.push_back(b.seconds);
      row.peakKb = std::max(row.peakKb, m.peakKb);
    }
    row.seconds = Median(times);
    row.baseline = Median(baselines);
    return row;
  }
};

void Report(const char* label, const Row& row, long entries) {
  std::printf("%-36s %8.3f %10.4f %8.1f %9ld %9.2f\n", label, row.seconds, row.baseline, row.seconds / row.baseline,
              row.peakKb, row.seconds * 1e6 / double(entries));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--baseline") return CarryOut(argv[2]);
  int runs = 5;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[++i]));
  fs::path root = fs::temp_directory_path() / ("zetfilelst-bench-" + std::to_string(std::random_device{}()));
  const std::string checks = "MODLST=Y\r\nCHKSIZE=Y\r\nCHKDATE=Y\r\n";

  std::printf("FILELST, medians of %d runs; baseline: reading the list and writing as many bytes once\n", runs);
  std::printf("%-36s %8s %10s %8s %9s %9s\n", "", "time s", "baseline s", "ratio", "peak KB", "us/entry");
  Area small(root, "small", "generate 1 areas 10000 entries\n");
  for (int n = 0; n < 1000; ++n) WriteFile(small.dir / "c/GEN/A0001" / ("NEW" + std::to_string(n) + ".TXT"), "new");
  small.Config(checks);
  Row smallRow = small.Measure(runs);
  Report("10,000 listed + 1,000 new files", smallRow, 11000);

  Area large(root, "large", "generate 1 areas 100000 entries\n");
  large.Config(checks);
  Row largeRow = large.Measure(runs);
  Report("100,000 listed files", largeRow, 100000);

  Area sorted(root, "sort", "generate 1 areas 1500 entries no-files\n");
  sorted.Config("SORTONLY=Y\r\nSORTLST=Y\r\n");
  Report("1,500 entries sorted newest first", sorted.Measure(runs), 1500);

  double perSmall = smallRow.seconds / 11000, perLarge = largeRow.seconds / 100000;
  std::printf("per-entry cost at 100,000 / at 10,000 (+1,000 new): %.2f (linear: at most 1.5)\n",
              perLarge / perSmall);
  fs::remove_all(root);
  return perLarge / perSmall <= 1.5 ? 0 : 1;
}
