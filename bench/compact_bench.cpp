// MKLIST of the compact edition beside ZetFL's: zetfile over a board in the
// older data layout and zetfl over the same board in the current one, both
// N generated areas of 1,000 entries (1,000 x 1,000 by default). Prints the
// median time of the runs, the peak memory and the time per entry.
//
//   bench/compact_bench [--sizes 100,1000] [--runs 5]   (from the build directory)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "boardfixture/board_fixture.h"
#include "harness/median.h"
#include "harness/process_run.h"

namespace {

namespace fs = std::filesystem;
using namespace zet::bench;

constexpr int kEntries = 1000;

struct Edition {
  const char* program;
  const char* layout;  ///< the fixture's layout line
  const char* section;  ///< the [MKLIST] section the program needs
};
constexpr Edition kEditions[] = {
    {"zetfl", "layout current", "[MKLIST]\r\nLISTFILE=ALLFILES.TXT\r\nAREA=*\r\n"},
    {"zetfile", "layout older", "[MKLIST]\r\nLISTFILE=ALLFILES.TXT\r\nADDFILE=\r\nAREA=*\r\n"},
};

void BenchSize(const fs::path& root, int areas, int runs) {
  std::printf("\n%d areas x %d entries, MKLIST, medians of %d runs\n", areas, kEntries, runs);
  std::printf("%-8s %-15s %9s %9s %9s %10s\n", "program", "layout", "time s", "peak KB", "us/entry", "list MB");
  for (const Edition& edition : kEditions) {
    fs::path dir = root / edition.program;
    fs::create_directories(dir);
    zet::fixture::BoardSummary board = zet::fixture::BuildBoard(
        std::string(edition.layout) + "\nbbs C:\\TRIBBS\\\ngenerate " + std::to_string(areas) + " areas " +
            std::to_string(kEntries) + " entries no-files\n",
        {{'C', dir / "c"}});
    std::ofstream(dir / "ZETFL.CFG", std::ios::binary)
        << "[INIT]\r\nBBS=Benchmark Board\r\nPATH=C:\\TRIBBS\\\r\n" << edition.section;
    RunRequest run;
    run.argv = {(fs::path(ZET_BUILD_DIR) / edition.program).string(), "MKLIST"};
    run.dir = dir;
    run.extraEnv = {"ZETFL_DRIVE_C=" + (dir / "c").string()};
    TimedRun(run);  // warms the page cache
    std::vector<double> times;
    long peak = 0;
    for (int i = 0; i < runs; ++i) {
      Measure m = TimedRun(run);
      times.push_back(m.seconds);
      peak = std::max(peak, m.peakKb);
    }
    double seconds = Median(times);
    std::printf("%-8s %-15s %9.3f %9ld %9.3f %10.1f\n", edition.program, edition.layout + 7, seconds, peak,
                seconds * 1e6 / double(board.entries), fs::file_size(dir / "ALLFILES.TXT") / 1e6);
    std::fflush(stdout);
    fs::remove_all(dir);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes{1000};
  int runs = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--runs") runs = std::atoi(argv[i + 1]);
    if (option == "--sizes") {
      sizes.clear();
      for (std::string list = argv[i + 1]; !list.empty();) {
        std::size_t comma = list.find(',');
        sizes.push_back(std::stoi(list.substr(0, comma)));
        list = comma == std::string::npos ? "" : list.substr(comma + 1);
      }
    }
  }
  fs::path root = fs::temp_directory_path() / ("compact-bench-" + std::to_string(std::random_device{}()));
  for (int areas : sizes) BenchSize(root, areas, runs);
  fs::remove_all(root);
}
