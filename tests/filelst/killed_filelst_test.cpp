// FILELST killed at any moment, as by a crash or kill -9, or interrupted,
// while it reconciles a large list or sorts many, or stopped by a full disk:
// every FILES.LST under its name is the old list or the new one, whole,
// every FILES.BAK the whole list from before the run, and the next run
// completes.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "boardfixture/board_fixture.h"
#include "support/background_run.h"
#include "support/e2e.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class KilledFileListTest : public ::testing::Test {
 protected:
  void Config(const std::string& section) {
    WriteBytes(dir_ / "ZETFL.CFG", "[INIT]\r\nBBS=The Big Board\r\nPATH=C:\\TRIBBS\\\r\n" + section);
  }
  int Start(long long fileSizeLimit = 0) {
    return StartBuilt("zetfl", {"FILELST"}, dir_.path(), {{{"ZETFL_DRIVE_C", (dir_ / "c").string()}}, fileSizeLimit});
  }
  Clock::duration Complete() {
    Clock::time_point start = Clock::now();
    EXPECT_EQ(WaitBuilt(Start()), 0);
    return Clock::now() - start;
  }
  fs::path List(int area) const {
    char dir[16];
    std::snprintf(dir, sizeof dir, "A%04d", area);
    return dir_ / "c/GEN" / dir / "FILES.LST";
  }
  fs::path Backup(int area) const { return List(area).replace_extension(".BAK"); }
  /// Every backup of areas 1..n is there and the list before the runs.
  void ExpectBackups(const std::vector<std::string>& old) const {
    for (std::size_t k = 0; k < old.size(); ++k)
      ASSERT_TRUE(fs::exists(Backup(static_cast<int>(k + 1))) &&
                  ReadBytes(Backup(static_cast<int>(k + 1))) == old[k])
          << "area " << k + 1;
  }
  /// The lists of areas 1..n as they are now.
  std::vector<std::string> Lists(int n) const {
    std::vector<std::string> lists;
    for (int area = 1; area <= n; ++area) lists.push_back(ReadBytes(List(area)));
    return lists;
  }
  void Restore(const std::vector<std::string>& lists) const {
    for (std::size_t k = 0; k < lists.size(); ++k) WriteBytes(List(static_cast<int>(k + 1)), lists[k]);
  }
  /// Runs killed at random moments of a run that takes about `whole`;
  /// after each, every list is the old or the new one and the old ones are
  /// put back. How many runs were killed before their end.
  int KillAtRandom(Clock::duration whole, const std::vector<std::string>& old,
                   const std::vector<std::string>& fresh) {
    return KillAtRandomMoments([this] { return Start(); }, whole, [&] {
      std::vector<std::string> now = Lists(static_cast<int>(old.size()));
      for (std::size_t k = 0; k < old.size(); ++k)
        ASSERT_TRUE(now[k] == old[k] || now[k] == fresh[k]) << "area " << k + 1 << ": " << now[k].size() << " bytes";
      ExpectBackups(old);
      Restore(old);
    });
  }
  /// The names of an area's directory that are not 8.3 names, but for the
  /// list's lock file: work files.
  std::vector<std::string> WorkFiles(int area) const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(List(area).parent_path())) {
      std::string name = entry.path().filename();
      if (name.starts_with(".") && name != ".FILES.LST.lock") found.push_back(name);
    }
    return found;
  }

  TempDir dir_;
};

TEST_F(KilledFileListTest, AReconciledListIsTheOldOrTheNewOneWhole) {
  fixture::BuildBoard("generate 1 areas 20000 entries\n", {{'C', dir_ / "c"}});
  // Every seventh file gone, fifty new ones: the list changes at both ends.
  int k = 0;
  for (const auto& entry : fs::directory_iterator(List(1).parent_path()))
    if (entry.path().extension() == ".ZIP" && ++k % 7 == 0) fs::remove(entry.path());
  for (int n = 0; n < 50; ++n) WriteBytes(List(1).parent_path() / ("NEW" + std::to_string(n) + ".TXT"), "new");
  Config("[FILELST]\r\nMODLST=Y\r\nCHKSIZE=Y\r\nCHKDATE=Y\r\nAREA=*\r\n");
  const std::vector<std::string> old = Lists(1);
  Clock::duration whole = Complete();
  const std::vector<std::string> fresh = Lists(1);
  ASSERT_NE(fresh, old);
  Restore(old);
  EXPECT_EQ(KillAtRandom(whole, old, fresh), 30);
  Complete();
  EXPECT_EQ(Lists(1), fresh);
  EXPECT_TRUE(WorkFiles(1).empty()) << "work files of killed runs are gone";
}

TEST_F(KilledFileListTest, SortedListsAreTheOldOrTheNewOnesWhole) {
  fixture::BuildBoard("generate 60 areas 1500 entries no-files\n", {{'C', dir_ / "c"}});
  Config("[FILELST]\r\nSORTONLY=Y\r\nSORTLST=Y\r\nAREA=*\r\n");
  const std::vector<std::string> old = Lists(60);
  Clock::duration whole = Complete();
  const std::vector<std::string> fresh = Lists(60);
  ASSERT_NE(fresh[0], old[0]);
  Restore(old);
  EXPECT_EQ(KillAtRandom(whole, old, fresh), 30);
  Complete();
  EXPECT_EQ(Lists(60), fresh);
  EXPECT_TRUE(WorkFiles(1).empty());
}

// Ctrl-C while lists are sorted: the run ends with 130 through its exit
// path, each list the old one or the new one; the lock goes with the run.
TEST_F(KilledFileListTest, AnInterruptedSortEndsWith130AndLeavesEveryListWhole) {
  fixture::BuildBoard("generate 60 areas 1500 entries no-files\n", {{'C', dir_ / "c"}});
  Config("[FILELST]\r\nSORTONLY=Y\r\nSORTLST=Y\r\nAREA=*\r\n");
  const std::vector<std::string> old = Lists(60);
  long long whole = std::chrono::duration_cast<std::chrono::microseconds>(Complete()).count();
  const std::vector<std::string> fresh = Lists(60);
  Restore(old);
  std::mt19937 random(std::random_device{}());
  int interrupted = 0;
  for (int trial = 0; trial < Trials(8); ++trial) {
    int pid = Start();
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<long long>(whole / 10, whole)(random)));
    ::kill(pid, SIGINT);
    int code = WaitBuilt(pid);
    ASSERT_TRUE(code == 130 || code == 0) << code;
    if (code == 130) {
      ++interrupted;
      EXPECT_EQ(ReadCrLfLines(dir_ / "ZETERROR.LOG").back(), "  ! Stopped by SIGINT");
    }
    std::vector<std::string> now = Lists(60);
    for (std::size_t k = 0; k < old.size(); ++k) ASSERT_TRUE(now[k] == old[k] || now[k] == fresh[k]) << "area " << k + 1;
    ExpectBackups(old);
    Restore(old);
  }
  EXPECT_GT(interrupted, 0);
  Complete();
  EXPECT_EQ(Lists(60), fresh);
  for (const std::string& line : ReadCrLfLines(dir_ / "ZETERROR.LOG"))
    EXPECT_FALSE(line.starts_with("  - Waiting for another run")) << "a lock outlived its run";
  EXPECT_TRUE(WorkFiles(1).empty());
}

// The backup's work file fills the disk: the backup before stays whole, or
// none is made where there was none.
TEST_F(KilledFileListTest, ADiskTooSmallForTheBackupLeavesThePreviousOneWhole) {
  fixture::BuildBoard("generate 1 areas 3000 entries\n", {{'C', dir_ / "c"}});
  for (const auto& entry : fs::directory_iterator(List(1).parent_path()))
    if (entry.path().extension() == ".ZIP") {
      fs::remove(entry.path());  // one file gone: the list changes
      break;
    }
  Config("[FILELST]\r\nMODLST=Y\r\nAREA=*\r\n");
  const std::vector<std::string> old = Lists(1);
  long long tooSmall = static_cast<long long>(old[0].size()) - 1;
  EXPECT_EQ(WaitBuilt(Start(tooSmall)), 101);
  EXPECT_EQ(Lists(1), old);
  EXPECT_FALSE(fs::exists(Backup(1)));
  Complete();
  const std::vector<std::string> fresh = Lists(1);
  Restore(old);
  WriteBytes(Backup(1), old[0]);
  EXPECT_EQ(WaitBuilt(Start(tooSmall)), 101);
  EXPECT_EQ(Lists(1), old);
  ExpectBackups(old);
  EXPECT_TRUE(WorkFiles(1).empty());
  Complete();
  EXPECT_EQ(Lists(1), fresh);
}

}  // namespace
}  // namespace zet::test
