// Runs stopped at any moment over a large board, as by a crash or kill -9:
// the previous list, or the previous site, stays whole, and the next run
// completes; a disk too small for the new list leaves the old one. Runs
// stopped by a signal end as a run-time error does, their run log whole;
// runs started together in one directory take turns.
#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "boardfixture/board_fixture.h"
#include "support/background_run.h"
#include "platform/cp437.h"
#include "support/e2e.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The text without the time of day and date the run put into it.
std::string WithoutTimes(std::string text) {
  const std::string mark = "List created at ";
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + mark.size())) {
    std::size_t end = text.find_first_of("\r<", at);
    text.erase(at + mark.size(), end - at - mark.size());
  }
  return text;
}

class InterruptedRunTest : public ::testing::Test {
 protected:
  void Board(const std::string& generate) {
    fixture::BuildBoard("bbs C:\\TRIBBS\\\n" + generate, {{'C', dir_ / "c"}});
    WriteBytes(dir_ / "ZETFL.CFG",
               "[INIT]\r\nBBS=The Big Board\r\nPATH=C:\\TRIBBS\\\r\n"
               "[MKLIST]\r\nLISTFILE=C:\\LISTS\\ALLFILES.TXT\r\nAREA=*\r\n"
               "[LASTUP]\r\nLISTFILE=C:\\LISTS\\NEWFILES.TXT\r\nDATE=14\r\nAREA=*\r\n"
               "[HTMLLIST]\r\nINDEX=C:\\WWW\\\r\nAREA=*\r\n");
    fs::create_directories(dir_ / "c/LISTS");
    fs::create_directories(dir_ / "c/WWW");
  }
  int Start(const std::string& word, long long fileSizeLimit = 0) {
    return StartBuilt("zetfl", {word}, dir_.path(), {{{"ZETFL_DRIVE_C", (dir_ / "c").string()}}, fileSizeLimit});
  }
  /// A whole run; how long it took.
  Clock::duration Complete(const std::string& word) {
    Clock::time_point start = Clock::now();
    EXPECT_EQ(WaitBuilt(Start(word)), 0) << word;
    return Clock::now() - start;
  }
  int KillAtRandom(const std::string& word, Clock::duration whole, const std::function<void()>& check) {
    return KillAtRandomMoments([&] { return Start(word); }, whole, check);
  }
  fs::path C(const std::string& path) const { return dir_ / "c" / path; }
  std::vector<std::string> Log() { return ReadCrLfLines(dir_ / "ZETERROR.LOG"); }
  /// Names of the directory, work files included.
  std::vector<std::string> Names(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir_;
};

TEST_F(InterruptedRunTest, TheMasterListIsTheOldOrTheNewOneWhole) {
  Board("generate 300 areas 1000 entries no-files\n");
  Clock::duration whole = Complete("MKLIST");
  const std::string reference = WithoutTimes(ReadBytes(C("LISTS/ALLFILES.TXT")));
  int killed = KillAtRandom("MKLIST", whole, [&] {
    ASSERT_TRUE(WithoutTimes(ReadBytes(C("LISTS/ALLFILES.TXT"))) == reference)
        << fs::file_size(C("LISTS/ALLFILES.TXT")) << " bytes";
  });
  EXPECT_EQ(killed, 30);
  Complete("MKLIST");
  EXPECT_TRUE(WithoutTimes(ReadBytes(C("LISTS/ALLFILES.TXT"))) == reference);
  EXPECT_EQ(Names(C("LISTS")), std::vector<std::string>{"ALLFILES.TXT"}) << "work files of killed runs are gone";
}

TEST_F(InterruptedRunTest, TheIndexAndEveryPageItNamesStayWhole) {
  Board("generate 80 areas 300 entries no-files\n");
  Clock::duration whole = Complete("HTMLLIST");
  // The index page and the pages it names, each without its times.
  auto site = [&] {
    std::map<std::string, std::string> pages;
    std::string index = ReadBytes(C("WWW/INDEX.HTM"));
    pages["INDEX.HTM"] = WithoutTimes(index);
    const std::string link = "HREF=";
    for (std::size_t at = index.find(link); at != std::string::npos; at = index.find(link, at + 1)) {
      std::string name = index.substr(at + link.size(), index.find('>', at) - at - link.size());
      pages[name] = fs::exists(C("WWW/" + name)) ? WithoutTimes(ReadBytes(C("WWW/" + name))) : "missing";
    }
    return pages;
  };
  const std::map<std::string, std::string> reference = site();
  ASSERT_EQ(reference.size(), 81u);
  int killed = KillAtRandom("HTMLLIST", whole, [&] {
    std::map<std::string, std::string> now = site();
    ASSERT_EQ(now.size(), reference.size());
    for (const auto& [name, bytes] : reference) ASSERT_TRUE(now[name] == bytes) << name;
  });
  EXPECT_EQ(killed, 30);
  Complete("HTMLLIST");
  EXPECT_TRUE(site() == reference);
  EXPECT_EQ(Names(C("WWW")).size(), 81u) << "work files of killed runs are gone";
}

TEST_F(InterruptedRunTest, ADiskTooSmallForTheNewListLeavesTheOldOne) {
  Board("generate 50 areas 200 entries no-files\n");
  Complete("MKLIST");
  const std::string old = ReadBytes(C("LISTS/ALLFILES.TXT"));
  // The parts fit, the list (head and body together) does not.
  EXPECT_EQ(WaitBuilt(Start("MKLIST", static_cast<long long>(old.size()) - 1)), 101);
  EXPECT_EQ(ReadBytes(C("LISTS/ALLFILES.TXT")), old);
  EXPECT_EQ(Names(C("LISTS")), std::vector<std::string>{"ALLFILES.TXT"});
  EXPECT_TRUE(fs::exists(dir_ / "HEADLIST.TMP"));
  EXPECT_TRUE(fs::exists(dir_ / "BODYLIST.TMP"));
}

/// The highest area number in the text after "Generated area ", 0 for none.
int LastGeneratedArea(const std::string& text) {
  std::size_t at = text.rfind("Generated area ");
  return at == std::string::npos ? 0 : std::stoi(text.substr(at + 15, 4));
}

TEST_F(InterruptedRunTest, TheRunLogHoldsEveryLineWrittenBeforeAKill) {
  Board("generate 300 areas 1000 entries no-files\n");
  Clock::duration whole = Complete("MKLIST");
  const std::vector<std::string> reference = Log();
  int killed = KillAtRandom("MKLIST", whole, [&] {
    std::string log = fs::exists(dir_ / "ZETERROR.LOG") ? ReadBytes(dir_ / "ZETERROR.LOG") : "";
    ASSERT_TRUE(log.empty() || log.ends_with("\r\n")) << "a line cut short";
    std::vector<std::string> lines = SplitLines(log, "\r\n");
    ASSERT_LE(lines.size(), reference.size());
    for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i], reference[i]) << "line " << i;
    // An area is logged before its entries go into the body part: the log
    // is never behind what the body already holds.
    if (fs::exists(dir_ / "BODYLIST.TMP")) {
      EXPECT_GE(LastGeneratedArea(log), LastGeneratedArea(ReadBytes(dir_ / "BODYLIST.TMP")));
    }
    // The next run starts without this one's traces.
    fs::remove(dir_ / "BODYLIST.TMP");
    fs::remove(dir_ / "ZETERROR.LOG");
  });
  EXPECT_EQ(killed, 30);
}

TEST_F(InterruptedRunTest, AStopSignalEndsTheRunAsARunTimeErrorDoes) {
  Board("generate 300 areas 1000 entries no-files\n");
  WriteBytes(C("LISTS/ALLFILES.TXT"), "the previous list");
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    fs::remove(dir_ / "ZETERROR.LOG");
    int pid = Start("MKLIST");
    // Stopped in the middle of the areas.
    for (int i = 0; i < 10000 && LastGeneratedArea(fs::exists(dir_ / "ZETERROR.LOG") ? ReadBytes(dir_ / "ZETERROR.LOG") : "") < 50; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(pid, signal);
    EXPECT_EQ(WaitBuilt(pid), 128 + signal);
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().back(), "  ! Stopped by " + std::string(signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "SIGHUP"));
    EXPECT_EQ(ReadBytes(C("LISTS/ALLFILES.TXT")), "the previous list");
    EXPECT_EQ(Names(C("LISTS")), std::vector<std::string>{"ALLFILES.TXT"}) << "no work file left";
  }
}

TEST_F(InterruptedRunTest, RunsStartedTogetherInOneDirectoryTakeTurns) {
  Board("generate 100 areas 300 entries no-files\n");
  Complete("MKLIST");
  Complete("LASTUP");
  const std::string all = WithoutTimes(ReadBytes(C("LISTS/ALLFILES.TXT")));
  const std::string recent = WithoutTimes(ReadBytes(C("LISTS/NEWFILES.TXT")));
  ASSERT_NE(all, recent);
  int waited = 0;
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    int first = Start("MKLIST"), second = Start("LASTUP");
    EXPECT_EQ(WaitBuilt(first), 0);
    EXPECT_EQ(WaitBuilt(second), 0);
    EXPECT_TRUE(WithoutTimes(ReadBytes(C("LISTS/ALLFILES.TXT"))) == all);
    EXPECT_TRUE(WithoutTimes(ReadBytes(C("LISTS/NEWFILES.TXT"))) == recent);
    // The log is the later run's, whole: it says first that it waited.
    std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 2u);
    waited += log[0] == "  - Waited for another run in this directory";
    EXPECT_EQ(log.back(), "■■■ Successfull"_cp);
  }
  EXPECT_GT(waited, 0);
}

}  // namespace
}  // namespace zet::test
