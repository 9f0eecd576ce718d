// MKLIST and LASTUP over a board of 1,000 areas of 1,000 entries each (about
// 80 MB of FILES.LST), against the bare cost of moving the same bytes:
// reading every FILES.LST and writing the finished list's size twice, as the
// two-part merge does. Prints each command's time, its ratio to that
// baseline and its peak memory, and the peak memory on a board a hundred
// times smaller, which must be the same.
//
//   bench/list_makers_bench [areas entries]   (from the build directory)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace fixture = zet::fixture;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 3;

struct Measure {
  double seconds = 0;
  long peakKb = 0;
};

/// VmHWM of a running process: its own peak resident size. (wait4's
/// ru_maxrss would count the spawning bench's size as well.)
long PeakKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

/// Runs zetfl with one option word in `dir`; its time and peak resident size.
Measure RunZetfl(const fs::path& dir, const std::string& word) {
  fs::path program = fs::path(ZET_BUILD_DIR) / "zetfl";
  std::vector<std::string> env{"ZETFL_DRIVE_C=" + (dir / "c").string()};
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string programText = program.string(), wordText = word;
  char* argv[] = {programText.data(), wordText.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid;
  auto start = Clock::now();
  if (posix_spawn(&pid, programText.c_str(), &actions, nullptr, argv, envp.data()) != 0)
    throw std::runtime_error("cannot start zetfl");
  posix_spawn_file_actions_destroy(&actions);
  Measure m;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    m.peakKb = std::max(m.peakKb, PeakKb(pid));
    usleep(500);
  }
  m.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(word + " failed");
  return m;
}

Measure Best(const fs::path& dir, const std::string& word) {
  Measure best{1e9, 0};
  for (int i = 0; i < kRounds; ++i) {
    Measure m = RunZetfl(dir, word);
    best.seconds = std::min(best.seconds, m.seconds);
    best.peakKb = std::max(best.peakKb, m.peakKb);
  }
  return best;
}

/// Reads every FILES.LST of the board and writes `listBytes` twice.
double MoveBytes(const fs::path& dir, std::uintmax_t listBytes) {
  std::vector<char> block(8192);
  auto start = Clock::now();
  for (const auto& entry : fs::recursive_directory_iterator(dir / "c")) {
    if (entry.path().filename() != "FILES.LST") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
    }
  }
  for (const char* name : {"COPY1.TMP", "COPY2.TMP"}) {
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    for (std::uintmax_t left = listBytes; left > 0;) {
      std::size_t n = static_cast<std::size_t>(std::min<std::uintmax_t>(left, block.size()));
      out.write(block.data(), static_cast<std::streamsize>(n));
      left -= n;
    }
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  fs::remove(dir / "COPY1.TMP");
  fs::remove(dir / "COPY2.TMP");
  return seconds;
}

double BestMove(const fs::path& dir, std::uintmax_t listBytes) {
  double best = 1e9;
  for (int i = 0; i < kRounds; ++i) best = std::min(best, MoveBytes(dir, listBytes));
  return best;
}

fs::path MakeBoard(const fs::path& dir, int areas, int entries) {
  fs::create_directories(dir);
  fixture::BoardSummary summary = fixture::BuildBoard(
      "bbs C:\\TRIBBS\\\nusers 1\ngenerate " + std::to_string(areas) + " areas " + std::to_string(entries) +
          " entries no-files\n",
      {{'C', dir / "c"}});
  std::ofstream(dir / "ZETFL.CFG", std::ios::binary)
      << "[INIT]\r\nBBS=Benchmark Board\r\nPATH=C:\\TRIBBS\\\r\n"
         "[MKLIST]\r\nLISTFILE=ALLFILES.TXT\r\nAREA=*\r\n"
         "[LASTUP]\r\nLISTFILE=NEWFILES.TXT\r\nDATE=7\r\nAREA=*\r\n";
  std::printf("board: %d areas, %lld entries, %.1f MB of FILES.LST\n", summary.areas,
              static_cast<long long>(summary.entries), summary.listBytes / 1e6);
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  int areas = argc > 2 ? std::atoi(argv[1]) : 1000;
  int entries = argc > 2 ? std::atoi(argv[2]) : 1000;
  fs::path root = fs::temp_directory_path() / ("zetfl-bench-" + std::to_string(std::random_device{}()));
  try {
    fs::path big = MakeBoard(root / "big", areas, entries);
    Measure mklist = Best(big, "MKLIST");
    Measure lastup = Best(big, "LASTUP");
    std::uintmax_t allBytes = fs::file_size(big / "ALLFILES.TXT");
    std::uintmax_t newBytes = fs::file_size(big / "NEWFILES.TXT");
    double moveAll = BestMove(big, allBytes), moveNew = BestMove(big, newBytes);
    std::printf("MKLIST : %7.3f s, list %.1f MB, baseline %.3f s, ratio %.2f, peak %ld KB\n", mklist.seconds,
                allBytes / 1e6, moveAll, mklist.seconds / moveAll, mklist.peakKb);
    std::printf("LASTUP : %7.3f s, list %.1f MB, baseline %.3f s, ratio %.2f, peak %ld KB\n", lastup.seconds,
                newBytes / 1e6, moveNew, lastup.seconds / moveNew, lastup.peakKb);
    fs::path small = MakeBoard(root / "small", std::max(1, areas / 100), entries);
    std::printf("peak on the small board: MKLIST %ld KB, LASTUP %ld KB\n", RunZetfl(small, "MKLIST").peakKb,
                RunZetfl(small, "LASTUP").peakKb);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    fs::remove_all(root);
    return 1;
  }
  fs::remove_all(root);
  return 0;
}
