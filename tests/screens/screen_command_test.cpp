// SCREEN end to end: zetfl writes the change-area screens of a fixture board.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cp437.h"
#include "support/screen_files.h"

namespace zet::test {
namespace {

// Public, private, off-line, private off-line, without a list, too high for
// level 10, and the sysop's own (level 100, private).
constexpr const char* kBoard = R"(
bbs C:\TRIBBS\
system-level 255
users 3
area Utilities
  path C:\FILES\UTIL\
  list C:\FILES\UTIL\FILES.LST
  level 10
  file ALPHA.ZIP 700 01-05-97 First entry
    | with a second line
  file BETA.ZIP 800 02-06-97 Second entry
    | and its second line
  file GAMMA.ZIP 0 03-07-97 Third entry
area Sysop Stuff
  path C:\FILES\SYSOP\
  list C:\FILES\SYSOP\FILES.LST
  level 5
  private
  file SECRET.ZIP 1000 01-01-98 Private file
area CD Off-line
  path C:\CD\
  list C:\CD\FILES.LST
  level 10
  offline
  file DISC.ZIP 2000 01-01-98 Off-line file
area Private Off-line
  path C:\PRIVOFF\
  list C:\PRIVOFF\FILES.LST
  level 5
  private
  offline
  file BOTH.ZIP 3000 01-01-98 Private and off-line
area BBS Ads
  path C:\FILES\ADS\
  list NONE
  level 10
area Elite
  path C:\FILES\ELITE\
  list C:\FILES\ELITE\FILES.LST
  level 50
  file ELITE.ZIP 5000 01-01-98 For level 50
area Sysop Only
  path C:\FILES\ONLY\
  list C:\FILES\ONLY\FILES.LST
  level 100
  private
  access 2
  file ONLY.ZIP 7000 01-01-98 For the sysop
)";

const ScreenArea kUtilities{' ', 1, "Utilities", 3, 1500};
const ScreenArea kSysopStuff{'P', 2, "Sysop Stuff", 1, 1000};
const ScreenArea kOffLine{'O', 3, "CD Off-line", 1, 2000};
const ScreenArea kPrivateOffLine{'P', 4, "Private Off-line", 1, 3000};
const ScreenArea kAds{' ', 5, "BBS Ads", 0, 0};
const ScreenArea kElite{' ', 6, "Elite", 1, 5000};
const ScreenArea kSysopOnly{'P', 7, "Sysop Only", 1, 7000};

class ScreenCommand : public ::testing::Test {
 protected:
  void SetUp() override { board_.Build(kBoard); }
  void RunScreen(const std::string& sections, const std::string& init = "",
                 const std::vector<std::string>& words = {"SCREEN", "ZETFL.CFG"}) {
    board_.Configure(sections, init);
    RunResult result = board_.Run(words);
    ASSERT_EQ(result.code, 0) << result.output;
  }
  ScreenBoard board_;
};

TEST_F(ScreenCommand, DefaultsAtLevelTen) {
  RunScreen("[SCREEN]\r\nSECLEVEL=10\r\n");
  ExpectScreenFile(board_.Display("dirs10.bbs"),
                   {"The Night Owl", true, {}, {kUtilities, kSysopStuff, kOffLine, kPrivateOffLine, kAds}});
  std::vector<std::string> log = board_.RunLog();
  for (std::string line : {std::string("■■■ Custom Screen Maker"_cp), std::string(" + Building the screen"),
                           std::string(" + Clearing"), std::string("■ Successfull"_cp)})
    EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
  EXPECT_EQ(std::find(log.begin(), log.end(), "  + Analyzing Area : 1"), log.end()) << "no trace word";
}

TEST_F(ScreenCommand, TraceWordLogsEveryAreaConsidered) {
  RunScreen("[SCREEN]\r\nSECLEVEL=10\r\n", "", {"SCREEN", "ZETFL.CFG", "y"});
  std::vector<std::string> traced, want;
  for (const std::string& line : board_.RunLog())
    if (line.starts_with("  + Analyzing Area : ")) traced.push_back(line);
  for (int area = 1; area <= 7; ++area) want.push_back("  + Analyzing Area : " + std::to_string(area));
  EXPECT_EQ(traced, want);
}

TEST_F(ScreenCommand, AllAndTheDefaultListRunIt) {
  RunScreen("[SCREEN]\r\nSECLEVEL=10\r\n", "", {"ALL", "ZETFL.CFG"});
  EXPECT_TRUE(std::filesystem::exists(board_.Display("dirs10.bbs")));
  std::filesystem::remove(board_.Display("dirs10.bbs"));
  RunScreen("[SCREEN]\r\nSECLEVEL=10\r\n", "DEFAULT=SCREEN\r\n", {});
  EXPECT_TRUE(std::filesystem::exists(board_.Display("dirs10.bbs")));
}

TEST_F(ScreenCommand, PrivateNLeavesPrivateAreasOut) {
  RunScreen("[SCREEN]\r\nPRIVATE=No\r\nSECLEVEL=10\r\n");
  ExpectScreenFile(board_.Display("dirs10.bbs"), {"The Night Owl", true, {}, {kUtilities, kOffLine, kAds}});
}

TEST_F(ScreenCommand, ColoursChangedBetweenTwoLevelsAndKeptAcrossSections) {
  RunScreen(
      "[SCREEN]\r\nSECLEVEL=10\r\nCLRHEAD=@X2E\r\nCLRPRVT=@x4f\r\nSECLEVEL=50\r\n"
      "[MKLIST]\r\nSECLEVEL=60\r\n"
      "[screen]\r\nCLRNAME=@X0B\r\nSECLEVEL=ALL\r\n");
  ExpectScreenFile(board_.Display("dirs10.bbs"),
                   {"The Night Owl", true, {}, {kUtilities, kSysopStuff, kOffLine, kPrivateOffLine, kAds}});
  ScreenColours second;
  second.head = "@X2E";
  second.privateArea = "@X4F";
  ExpectScreenFile(board_.Display("dirs50.bbs"), {"The Night Owl", true, second,
                                                  {kUtilities, kSysopStuff, kOffLine, kPrivateOffLine, kAds, kElite}});
  EXPECT_FALSE(std::filesystem::exists(board_.Display("dirs60.bbs")));
  // ALL is the system record's level, 255: every area.
  second.name = "@X0B";
  ExpectScreenFile(board_.Display("dirsALL.bbs"),
                   {"The Night Owl", true, second,
                    {kUtilities, kSysopStuff, kOffLine, kPrivateOffLine, kAds, kElite, kSysopOnly}});
}

TEST_F(ScreenCommand, SeparatorBetweenAllColumns) {
  RunScreen("[SCREEN]\r\nSEPARAT=" + std::string("│"_cp) + "\r\nSECLEVEL=5\r\n");
  ScreenColours bars;
  bars.separator = std::string("│"_cp);
  ExpectScreenFile(board_.Display("dirs5.bbs"),
                   {"The Night Owl", true, bars, {kSysopStuff, kPrivateOffLine}});
}

TEST_F(ScreenCommand, NoCreditsAndNoListedArea) {
  RunScreen("[SCREEN]\r\nSECLEVEL=4\r\nSECLEVEL=TEN\r\n", "NOCPRGHT=Y E S\r\n");
  ExpectScreenFile(board_.Display("dirs4.bbs"), {"The Night Owl", false, {}, {}});
  ExpectScreenFile(board_.Display("dirsTEN.bbs"), {"The Night Owl", false, {}, {}});
}

TEST_F(ScreenCommand, NoSectionWritesNothingAndSucceeds) {
  RunScreen("[LOGON]\r\nSECLEVEL=10\r\n[SCREEN]\r\nCLRHEAD=@X1E\r\n");
  EXPECT_TRUE(std::filesystem::is_empty(board_.Display("")));
  std::vector<std::string> log = board_.RunLog();
  EXPECT_NE(std::find(log.begin(), log.end(), std::string("■ Successfull"_cp)), log.end());
}

TEST(ScreenCommandBoards, ALaterCommandOfTheRunCountsTheListsAgain) {
  // FILELST drops the entry of the file that is gone between the two
  // SCREEN commands of one run: the second screen counts what is left.
  ScreenBoard board;
  board.Build(R"(
bbs C:\TRIBBS\
area Utilities
  path C:\UTIL\
  list C:\UTIL\FILES.LST
  level 10
  file ALPHA.ZIP 700 01-05-97 Here
  file GONE.ZIP 800 02-06-97 Gone
    missing
)");
  board.Configure("[SCREEN]\r\nSECLEVEL=10\r\n[FILELST]\r\nMODLST=Y\r\nAREA=1\r\n", "DEFAULT=SCREEN,FILELST,SCREEN\r\n");
  RunResult result = board.Run({});
  ASSERT_EQ(result.code, 0) << result.output;
  ExpectScreenFile(board.Display("dirs10.bbs"), {"The Night Owl", true, {}, {{' ', 1, "Utilities", 1, 700}}});
}

TEST(ScreenCommandBoards, ThousandAreasAndTotalsPastTwoGigabytes) {
  ScreenBoard board;
  board.Build(R"(
bbs C:\TRIBBS\
area Big Files
  path C:\BIG\
  list C:\BIG\FILES.LST
  level 10
  raw ONE.ISO     999999999 01-01-99 A disc image
  raw TWO.ISO     999999999 01-01-99 A disc image
  raw THREE.ISO   999999999 01-01-99 A disc image
generate 1000 areas 2 entries no-files
)");
  board.Configure("[SCREEN]\r\nSECLEVEL=10\r\n");
  RunResult result = board.Run({"SCREEN", "ZETFL.CFG"});
  ASSERT_EQ(result.code, 0) << result.output;
  std::vector<std::string> lines = ReadCrLfLines(board.Display("dirs10.bbs"));
  ASSERT_EQ(lines.size(), 13u + 1001u + 5u);
  EXPECT_EQ(lines[13].substr(0, 8), " @X0E  1");
  EXPECT_NE(lines[13].find("@X0C 2,999,999,997@X0F"), std::string::npos);
  EXPECT_EQ(lines[13 + 1000].substr(0, 9), " @X0E1001");
  EXPECT_NE(lines[13 + 1000].find("Generated area 1001"), std::string::npos);
  EXPECT_NE(lines[13 + 1001 + 2].find("@X0C    2,003@X0F"), std::string::npos);
}

}  // namespace
}  // namespace zet::test
