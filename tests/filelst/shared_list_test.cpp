// FILELST on lists that others use at the same time: runs started together
// from different directories take turns per list and leave what one run
// leaves; an entry the board appends while a run rewrites the list stays in
// it, and its upload stays on disk.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "boardfixture/board_fixture.h"
#include "support/background_run.h"
#include "support/e2e.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// Every file under `root` and its bytes.
std::map<std::string, std::string> Files(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = ReadBytes(entry.path());
  return files;
}

/// The files that are not as in `reference`.
std::vector<std::string> Differences(const std::map<std::string, std::string>& now,
                                     const std::map<std::string, std::string>& reference) {
  std::vector<std::string> differ;
  for (const auto& [name, bytes] : reference)
    if (!now.contains(name) || now.at(name) != bytes) differ.push_back(name);
  for (const auto& [name, bytes] : now)
    if (!reference.contains(name)) differ.push_back(name + " (new)");
  return differ;
}

/// Areas of small files whose lists change at both ends: every seventh
/// file gone, twenty new ones, out of name order.
std::string ChangedAreas(int areas, int entries) {
  std::string board = "bbs C:\\TRIBBS\\\n";
  for (int area = 1; area <= areas; ++area) {
    char dir[16];
    std::snprintf(dir, sizeof dir, "A%04d", area);
    board += "area Area " + std::to_string(area) + "\n  path C:\\GEN\\" + dir + "\\\n  list C:\\GEN\\" + dir +
             "\\FILES.LST\n  sort 1\n";
    for (int k = entries; k >= 1; --k) {
      board += "  file F" + std::to_string(k) + ".ZIP " + std::to_string(100 + k) + " 01-02-97 File " +
               std::to_string(k) + "\n";
      if (k % 7 == 0) board += "    missing\n";
      if (k % 10 == 0) board += "    | its second line\n";
    }
    for (int n = 0; n < 20; ++n) board += "  stray NEW" + std::to_string(n) + ".TXT 3 01-02-97\n";
  }
  return board;
}

/// The board's way of adding an upload: the line appended at the list's end.
void AppendLine(const fs::path& list, const std::string& line) {
  int fd = ::open(list.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  std::string bytes = line + "\r\n";
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

class SharedListTest : public ::testing::Test {
 protected:
  fs::path Drive() const { return dir_ / "c"; }
  fs::path List(int area) const {
    char dir[16];
    std::snprintf(dir, sizeof dir, "A%04d", area);
    return Drive() / "GEN" / dir / "FILES.LST";
  }
  /// A run of FILELST with `section` from its own directory `name`.
  int Start(const std::string& name, const std::string& section) {
    fs::path cwd = dir_ / name;
    fs::create_directories(cwd);
    WriteBytes(cwd / "ZETFL.CFG", "[INIT]\r\nBBS=The Big Board\r\nPATH=C:\\TRIBBS\\\r\n[FILELST]\r\n" + section);
    return StartBuilt("zetfl", {"FILELST"}, cwd, {{{"ZETFL_DRIVE_C", Drive().string()}}});
  }
  std::vector<std::string> Log(const std::string& name) { return ReadCrLfLines(dir_ / name / "ZETERROR.LOG"); }

  TempDir dir_;
};

// Two cron jobs, or a node's event and the sysop: with ADD2LST=N a run that
// rebuilt a list from a backup the other was rewriting erased the area's
// files; with Y it listed them all again as "No description".
TEST_F(SharedListTest, RunsStartedTogetherLeaveWhatOneRunLeaves) {
  for (const char* add : {"N", "Y"}) {
    const std::string section =
        std::string("MODLST=Y\r\nCHKSIZE=Y\r\nSORTLST=Y\r\nADD2LST=") + add + "\r\nAREA=*\r\n";
    const std::string board = ChangedAreas(3, 1400);
    fixture::BuildBoard(board, {{'C', Drive()}});
    ASSERT_EQ(WaitBuilt(Start("alone", section)), 0);
    const std::map<std::string, std::string> reference = Files(Drive());
    for (int runs : {2, 4})
      for (int trial = 0; trial < Trials(2); ++trial) {
        SCOPED_TRACE("ADD2LST=" + std::string(add) + ", " + std::to_string(runs) + " runs, trial " +
                     std::to_string(trial));
        fs::remove_all(Drive());
        fixture::BuildBoard(board, {{'C', Drive()}});
        std::vector<int> pids;
        for (int run = 0; run < runs; ++run) pids.push_back(Start("run" + std::to_string(run), section));
        for (int pid : pids) EXPECT_EQ(WaitBuilt(pid), 0);
        ASSERT_EQ(Differences(Files(Drive()), reference), std::vector<std::string>{});
      }
    fs::remove_all(Drive());
  }
}

// The board appends an upload's entry while a run reads, reconciles, sorts
// or publishes the list: whenever it comes, the entry is in the list after.
TEST_F(SharedListTest, AnEntryAppendedWhileTheListIsRewrittenStays) {
  const std::string board = ChangedAreas(1, 1400);
  fixture::BuildBoard(board, {{'C', Drive()}});
  const std::string section = "MODLST=Y\r\nCHKSIZE=Y\r\nSORTLST=Y\r\nAREA=*\r\n";
  Clock::time_point begin = Clock::now();
  ASSERT_EQ(WaitBuilt(Start("run", section)), 0);
  long long whole = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begin).count();
  std::mt19937 random(std::random_device{}());
  const std::string upload = fixture::EntryLine("UPLOAD.ZIP", 5, "01-02-97", "Uploaded by a caller");
  int readAgain = 0;
  for (int trial = 0; trial < Trials(10); ++trial) {
    long long delay = std::uniform_int_distribution<long long>(0, whole)(random);
    SCOPED_TRACE("trial " + std::to_string(trial) + ", appended after " + std::to_string(delay) + " us");
    fs::remove_all(Drive());
    fixture::BuildBoard(board, {{'C', Drive()}});
    int pid = Start("run", section);
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    WriteBytes(List(1).parent_path() / "UPLOAD.ZIP", "12345");
    AppendLine(List(1), upload);
    ASSERT_EQ(WaitBuilt(pid), 0);
    std::vector<std::string> lines = ReadCrLfLines(List(1));
    ASSERT_TRUE(std::find(lines.begin(), lines.end(), upload) != lines.end());
    for (const std::string& line : Log("run")) readAgain += line.ends_with("changed while it was rewritten : read again");
  }
  std::printf("%d of %d runs read their list again\n", readAgain, Trials(10));
}

// A list that changes under every pass is left as the board left it.
TEST_F(SharedListTest, AListThatKeepsChangingIsLeftAlone) {
  fixture::BuildBoard(ChangedAreas(1, 1400), {{'C', Drive()}});
  const std::string before = ReadBytes(List(1));
  int pid = Start("run", "MODLST=Y\r\nAREA=*\r\n");
  std::string appended;
  for (int n = 0; ::waitpid(pid, nullptr, WNOHANG) == 0 && n < 5000; ++n) {
    std::string line = "UP" + std::to_string(n) + ".ZIP";
    AppendLine(List(1), line);
    appended += line + "\r\n";
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  EXPECT_EQ(ReadBytes(List(1)), before + appended);
  EXPECT_EQ(Log("run").end()[-3], "  ! C:\\GEN\\A0001\\FILES.LST changed while it was rewritten, left alone");
}

// The board stores an upload, then appends its entry; a run with ADD2LST=N
// that read the list before the entry came must not erase the upload.
TEST_F(SharedListTest, AnUploadWhoseEntryCameAfterTheListWasReadIsNotErased) {
  fixture::BuildBoard("generate 1 areas 100 entries\n", {{'C', Drive()}});
  const fs::path area = List(1).parent_path();
  for (int n = 0; n < 5000; ++n) WriteBytes(area / ("JUNK" + std::to_string(n) + ".TXT"), "junk");
  for (int n = 0; n < 3; ++n) WriteBytes(area / ("ZZ" + std::to_string(n) + ".ZIP"), "upload");
  int pid = Start("run", "ADD2LST=N\r\nAREA=*\r\n");
  // The first unlisted file erased: the run read the list and searches.
  while (fs::exists(area / "JUNK0.TXT")) std::this_thread::sleep_for(std::chrono::microseconds(200));
  for (int n = 0; n < 3; ++n) AppendLine(List(1), fixture::EntryLine("ZZ" + std::to_string(n) + ".ZIP", 6, "01-02-97", "An upload"));
  EXPECT_EQ(WaitBuilt(pid), 0);
  for (int n = 0; n < 3; ++n) EXPECT_TRUE(fs::exists(area / ("ZZ" + std::to_string(n) + ".ZIP"))) << n;
  EXPECT_FALSE(fs::exists(area / "JUNK4999.TXT"));
  std::vector<std::string> lines = ReadCrLfLines(List(1));
  EXPECT_EQ(lines.back(), fixture::EntryLine("ZZ2.ZIP", 6, "01-02-97", "An upload"));
}

}  // namespace
}  // namespace zet::test
