// Runs stopped at any moment over a large board, as by a crash or kill -9:
// the previous list, or the previous site, stays whole, and the next run
// completes; a disk too small for the new list leaves the old one.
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

class KilledRunTest : public ::testing::Test {
 protected:
  void Board(const std::string& generate) {
    fixture::BuildBoard("bbs C:\\TRIBBS\\\n" + generate, {{'C', dir_ / "c"}});
    WriteBytes(dir_ / "ZETFL.CFG",
               "[INIT]\r\nBBS=The Big Board\r\nPATH=C:\\TRIBBS\\\r\n"
               "[MKLIST]\r\nLISTFILE=C:\\LISTS\\ALLFILES.TXT\r\nAREA=*\r\n"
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
  /// Names of the directory, work files included.
  std::vector<std::string> Names(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir_;
};

TEST_F(KilledRunTest, TheMasterListIsTheOldOrTheNewOneWhole) {
  Board("generate 500 areas 1000 entries no-files\n");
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

TEST_F(KilledRunTest, TheIndexAndEveryPageItNamesStayWhole) {
  Board("generate 100 areas 300 entries no-files\n");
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
  ASSERT_EQ(reference.size(), 101u);
  int killed = KillAtRandom("HTMLLIST", whole, [&] {
    std::map<std::string, std::string> now = site();
    ASSERT_EQ(now.size(), reference.size());
    for (const auto& [name, bytes] : reference) ASSERT_TRUE(now[name] == bytes) << name;
  });
  EXPECT_EQ(killed, 30);
  Complete("HTMLLIST");
  EXPECT_TRUE(site() == reference);
  EXPECT_EQ(Names(C("WWW")).size(), 101u) << "work files of killed runs are gone";
}

TEST_F(KilledRunTest, ADiskTooSmallForTheNewListLeavesTheOldOne) {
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

}  // namespace
}  // namespace zet::test
