// LOGON end to end: the screen of the caller in the node's drop file.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/lock_holder.h"
#include "support/screen_files.h"

namespace zet::test {
namespace {

// Users 1 and 2 may enter the private area; the access file has rows for
// three users.
std::string Board(const std::string& dropFile) {
  return R"(
bbs C:\TRIBBS\
users 3
)" + dropFile + R"(
area Utilities
  path C:\FILES\UTIL\
  list C:\FILES\UTIL\FILES.LST
  level 10
  access 3
  file ALPHA.ZIP 700 01-05-97 First entry
area Games
  path C:\FILES\GAMES\
  list C:\FILES\GAMES\FILES.LST
  level 20
  file DOOM.ZIP 800 01-05-97 Demons
area Sysop Only
  path C:\FILES\ONLY\
  list C:\FILES\ONLY\FILES.LST
  level 100
  private
  access 1 2
  file ONLY.ZIP 7000 01-01-98 For the sysop
area Elite
  path C:\FILES\ELITE\
  list C:\FILES\ELITE\FILES.LST
  level 21
  file ELITE.ZIP 5000 01-01-98 For level 21
)";
}

std::string DropFile(const std::string& user, const std::string& level) {
  return "dropfile C:\\TRIBBS\\\n  user " + user + "\n  name Martha Kowalski\n  level " + level + "\n";
}

const ScreenArea kUtilities{' ', 1, "Utilities", 1, 700};
const ScreenArea kGames{' ', 2, "Games", 1, 800};
const ScreenArea kSysopOnly{'P', 3, "Sysop Only", 1, 7000};

const std::string kLogonSection = "[LOGON]\r\nPRIVATE=N\r\nSECLEVEL=@user@\r\n";

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(LogonCommand, LevelWithBlanksAroundItNamesTheFile) {
  ScreenBoard board;
  board.Build(Board(DropFile("3", " 20 ")));
  board.Configure(kLogonSection);
  RunResult result = board.Run({"LOGON", "ZETFL.CFG"});
  ASSERT_EQ(result.code, 0) << result.output;
  ExpectScreenFile(board.Display("dirs20.bbs"), {"The Night Owl", true, {}, {kUtilities, kGames}});
  std::vector<std::string> log = board.RunLog();
  EXPECT_TRUE(Has(log, " # Reading Drop file : C:\\TRIBBS\\TRIBBS.SYS"));
  EXPECT_TRUE(Has(log, "   Username :Martha Kowalski"));
  EXPECT_TRUE(Has(log, "   Seclevel : 20 "));
}

TEST(LogonCommand, PrivateAreaByTheCallersAccessAlone) {
  struct Case {
    const char* user;
    bool listed;
  } cases[] = {{"2", true}, {"3", false}, {"4", false}, {"0", false}};
  for (const Case& c : cases) {
    ScreenBoard board;
    board.Build(Board(DropFile(c.user, "10")));
    board.Configure(kLogonSection);
    RunResult result = board.Run({"LOGON", "ZETFL.CFG"});
    ASSERT_EQ(result.code, 0) << result.output;
    std::vector<ScreenArea> areas = {kUtilities};
    if (c.listed) areas.push_back(kSysopOnly);
    SCOPED_TRACE(std::string("user ") + c.user);
    ExpectScreenFile(board.Display("dirs10.bbs"), {"The Night Owl", true, {}, areas});
  }
}

TEST(LogonCommand, TraceLinesForEveryArea) {
  ScreenBoard board;
  board.Build(Board(DropFile("2", "20")));
  board.Configure(kLogonSection);
  RunResult result = board.Run({"LOGON", "ZETFL.CFG", "yes"});
  ASSERT_EQ(result.code, 0) << result.output;
  std::vector<std::string> log = board.RunLog();
  auto at = std::find(log.begin(), log.end(), "User =2 file area =1");
  ASSERT_NE(at, log.end());
  std::vector<std::string> walk(at, std::find(at, log.end(), " + Clearing"));
  std::vector<std::string> want = {
      "User =2 file area =1", "  + Analyzing Area : 1", "     Generating screen",
      "User =2 file area =2", "  + Analyzing Area : 2", "     Generating screen",
      "User =2 file area =3", "  + Analyzing Area : 3", "    Conf     : Private", "    Access   : Ok",
      "     Generating screen",
      "User =2 file area =4", "  + Analyzing Area : 4", "    Access   : Deny",
  };
  EXPECT_EQ(walk, want);
}

TEST(LogonCommand, OnlyUserLevelLinesBuildAScreen) {
  ScreenBoard board;
  board.Build(Board(DropFile("2", "20")));
  board.Configure("[LOGON]\r\nSECLEVEL=10\r\n[SCREEN]\r\nSECLEVEL=@USER@\r\n");
  RunResult result = board.Run({"LOGON", "ZETFL.CFG"});
  ASSERT_EQ(result.code, 0) << result.output;
  EXPECT_TRUE(std::filesystem::is_empty(board.Display("")));
  EXPECT_FALSE(Has(board.RunLog(), " # Reading Drop file : C:\\TRIBBS\\TRIBBS.SYS"));
}

TEST(LogonCommand, MissingDropFileEndsWithCodeTwo) {
  ScreenBoard board;
  board.Build(Board(""));
  WriteBytes(board.Display("dirs20.bbs"), "an earlier screen\r\n");
  board.Configure("[LOGON]\r\nSECLEVEL=@USER@\r\n", "PATH2NOD=C:\\NODE7\\\r\n");
  RunResult result = board.Run({"LOGON", "ZETFL.CFG"});
  EXPECT_EQ(result.code, 2);
  EXPECT_NE(result.output.find("Error reading : C:\\NODE7\\TRIBBS.SYS\n\nExiting whith error-level 2"),
            std::string::npos)
      << result.output;
  EXPECT_TRUE(Has(board.RunLog(), "  ! Error reading : C:\\NODE7\\TRIBBS.SYS"));
  EXPECT_EQ(ReadBytes(board.Display("dirs20.bbs")), "an earlier screen\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(board.Display("")), {}), 1);
}

// A level from the drop file that is no file name (a path, a wildcard, a
// redirection, a control character) writes no screen, and its control
// characters reach the run log only as ^X.
TEST(LogonCommand, LevelThatIsNoFileNameWritesNoScreen) {
  for (const char* level : {"..\\..\\TRIBBS\\X", "C:X", "/tmp/x", "10*", "1?", "<x>", "1|x", "2\x1b[2J"}) {
    ScreenBoard board;
    board.Build(Board(DropFile("2", level)));
    board.Configure(kLogonSection);
    RunResult result = board.Run({"LOGON", "ZETFL.CFG"});
    ASSERT_EQ(result.code, 0) << result.output;
    EXPECT_TRUE(std::filesystem::is_empty(board.Display(""))) << level;
    std::vector<std::string> log = board.RunLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& l) { return l.starts_with("  ! Seclevel "); }))
        << level;
    for (const std::string& line : log) EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
  }
}

// An access file that cannot be read at all (a directory in its place) is
// no lock to wait for: no private area is granted, and the run log says why
// once, not once per area.
TEST(LogonCommand, AnUnreadableAccessFileGrantsNothingAndSaysSoOnce) {
  ScreenBoard board;
  board.Build(Board(DropFile("2", "20")));
  std::filesystem::remove(board.Host("c/TRIBBS/MWORK/USERS.SPF"));
  std::filesystem::create_directory(board.Host("c/TRIBBS/MWORK/USERS.SPF"));
  board.Configure(kLogonSection);
  RunResult result = board.Run({"LOGON", "ZETFL.CFG"});
  ASSERT_EQ(result.code, 0) << result.output;
  ExpectScreenFile(board.Display("dirs20.bbs"), {"The Night Owl", true, {}, {kUtilities, kGames}});
  std::vector<std::string> log = board.RunLog();
  EXPECT_EQ(std::count(log.begin(), log.end(),
                       "  ! C:\\TRIBBS\\MWORK\\USERS.SPF cannot be read (DOS error 5) : no private area granted"),
            1);
}

// The access byte decides private areas alone and is read for them alone:
// a node holding the access file locked holds up no public area.
TEST(LogonCommand, ALockedAccessFileHoldsUpNoPublicArea) {
  ScreenBoard board;
  std::string publicOnly = Board(DropFile("2", "20"));
  publicOnly.erase(publicOnly.find("  private\n"), 10);
  board.Build(publicOnly);
  board.Configure(kLogonSection);
  RunResult result;
  {
    LockHolder lock(board.Host("c/TRIBBS/MWORK/USERS.SPF"), "whole");
    result = board.Run({"LOGON", "ZETFL.CFG"});
  }
  ASSERT_EQ(result.code, 0) << result.output;
  ExpectScreenFile(board.Display("dirs20.bbs"), {"The Night Owl", true, {}, {kUtilities, kGames}});
  for (const std::string& line : board.RunLog()) EXPECT_EQ(line.find("USERS.SPF"), std::string::npos) << line;
}

TEST(LogonCommand, ShortDropFileGivesDirsBbsAtLevelZero) {
  ScreenBoard board;
  board.Build(Board(""));
  WriteBytes(board.Host("c/TRIBBS/TRIBBS.SYS"), "2\r\nMartha\r\n");
  board.Configure(kLogonSection);
  RunResult result = board.Run({"LOGON", "ZETFL.CFG"});
  ASSERT_EQ(result.code, 0) << result.output;
  ExpectScreenFile(board.Display("dirs.bbs"), {"The Night Owl", true, {}, {kSysopOnly}});
}

}  // namespace
}  // namespace zet::test
