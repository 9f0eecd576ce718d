// zetfile's command line, start-up and end, its [INIT] values as written,
// and its SCREEN.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compact/compact_run.h"
#include "lists/expected_list.h"
#include "platform/cp437.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

// Compared as a whole, so a changed blank fails as well. Without words it is the entire output;
// after an unknown word it follows one line that names the word.
const std::string kUsage =
    "Zet FL V05.05\n"
    "\n"
    "Usage   : ZETFILE option path\\configfile\n"
    "\n"
    "Option can be one of the followings\n"
    "\n"
    " - MKLIST  Make The Master Files List of The BBS\n"
    " - LASTUP  Make The Last Uploaded Files List\n"
    " - SCREEN  Make The DIRS???.BBS screen for Change Area function\n"
    " - ALL     Make all of the above list if section found in the .cfg\n"
    "\n"
    "Example : ZETFILE MKLIST C:\\TRIBBS\\UT\\ZETTLM\\ZETFL.CFG\n";

// Utilities holds two files of 1000 + 1233047 = 1234047 bytes, as the continuation line is no file
// of its own. Sysop adds one of 7 bytes. Its name is cut at the double blank, so "(private)" must
// not show up in a screen.
const std::string kTwoAreas =
    "area Utilities\npath C:\\U\\\nlist C:\\U\\FILES.LST\nlevel 10\n"
    "raw " + OlderEntry("A.ZIP", "1000", "01-02-97", "First") + "\nraw " + OlderMore("more") + "\n"
    "raw " + OlderEntry("B.ZIP", "1233047", "01-03-97", "Second") + "\n"
    "area Sysop  (private)\npath C:\\S\\\nlist C:\\S\\FILES.LST\nlevel 5\nprivate\n"
    "raw " + OlderEntry("C.ZIP", "7", "01-04-97", "Third") + "\n";

using CompactFrame = CompactRunTest;

TEST_F(CompactFrame, NoWordsShowTheUsageWithoutARunLog) {
  RunResult r = Run({});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.output, kUsage);
  EXPECT_EQ(r.errors, "zetfile: no option word\n");
  EXPECT_FALSE(fs::exists(File("ZETERROR.LOG")));
}

TEST_F(CompactFrame, WordsOfZetflAreNoCommandsHere) {
  Board(kTwoAreas);
  Config("");
  for (std::string word : {"help", "MAKEDIZ", "ERRORS", "HTMLLIST", "LOGON"}) {
    RunResult r = Run({word});
    EXPECT_EQ(r.code, 1) << word;
    // The word is echoed in capitals however it was typed, so help is reported as HELP.
    EXPECT_EQ(r.output, "Unrecognize Option : " + UpperCase(word) + "\n" + kUsage);
    EXPECT_EQ(r.errors, "zetfile: " + UpperCase(word) + " is no option word\n");
  }
}

TEST_F(CompactFrame, AMissingConfigurationEndsWithTwo) {
  RunResult r = Run({"mklist", "nope.cfg"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("###Error> Config File : NOPE.CFG Not Found"), std::string::npos) << r.output;
  // The log gets a second line with the host path that the name led to, which the screen message
  // is not checked for.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Config File : NOPE.CFG Not Found",
                                             "    NOPE.CFG -> " + File("NOPE.CFG").string() + " (no such file)"}));
}

TEST_F(CompactFrame, TheShortClosingScreen) {
  Board(kTwoAreas);
  Config("");
  RunResult r = Run({"SCREEN"});
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output.find("Ellapsed"), std::string::npos);
  EXPECT_EQ(r.output.find("ZETFILE V"), std::string::npos);
  EXPECT_NE(r.output.find("Thanks for using Zet Software\n"), std::string::npos);
  EXPECT_TRUE(r.output.ends_with("Exiting with error-level 0\n")) << r.output;
}

TEST_F(CompactFrame, APathWrittenWithABlankAfterTheEqualsSignKeepsIt) {
  Board(kTwoAreas);
  Config("[SCREEN]\r\nSECLEVEL=10\r\n", "PATH = c:\\tribbs\\\r\n");
  RunResult r = Run({"SCREEN"});
  // The exit code is the number of the run-time error that the log names.
  EXPECT_EQ(r.code, 3) << r.output;  // " C:\TRIBBS\MWORK\MCONF.DAT": no such path
  EXPECT_TRUE(Logged("  ! Run-time error 3 (path not found)"));
}

TEST_F(CompactFrame, CreditsAreLeftOutOnlyForYesInCapitals) {
  Board(kTwoAreas);
  for (std::string value : {"yes", "YES"}) {
    Config("[MKLIST]\r\nLISTFILE=C:\\LISTS\\ALL.TXT\r\nADDFILE=\r\nAREA=*\r\n[SCREEN]\r\nSECLEVEL=10\r\n",
           "PATH=C:\\TRIBBS\\\r\nNOCPRGHT=" + value + "\r\n");
    ASSERT_EQ(Run({"ALL"}).code, 0) << value;
    // Only the exact value YES removes the credits, so a lower-case yes must leave them in both
    // the list and the screen.
    bool credits = value == "yes";
    std::string list = ReadBytes(C("LISTS/ALL.TXT")), screen = ReadBytes(File("dirs10.bbs"));
    EXPECT_EQ(list.find("Zet TriBBS Files List Maker V05.05") != std::string::npos, credits) << value;
    EXPECT_EQ(screen.find("Zet TriBBS Custom Screen V05.05") != std::string::npos, credits) << value;
  }
}

TEST_F(CompactFrame, SecLevelAllOnlyInCapitalsIsTheSystemLevel) {
  Board(kTwoAreas);
  struct Case {
    // The file name takes the value as written, while only ALL or a number gives a usable level:
    // with "all" even Utilities at level 10 is not listed.
    std::string value, file;
    bool listed;
  } cases[] = {{"all", "dirsall.bbs", false}, {"ALL", "dirsALL.bbs", true}, {"10", "dirs10.bbs", true}};
  for (const Case& c : cases) {
    Config("[SCREEN]\r\nSECLEVEL=" + c.value + "\r\n");
    ASSERT_EQ(Run({"SCREEN"}).code, 0) << c.value;
    ASSERT_TRUE(fs::exists(File(c.file))) << c.value;
    EXPECT_EQ(ReadBytes(File(c.file)).find("Utilities") != std::string::npos, c.listed) << c.value;
    // dirsall.bbs and dirsALL.bbs differ only in case, so the first must be gone before the second
    // is looked for.
    fs::remove(File(c.file));
  }
}

TEST_F(CompactFrame, ScreenLinesHaveNoMarkersNoPrivateColourAndPlainNumbers) {
  Board(kTwoAreas);
  // A setting holds from its own line on. SECLEVEL=10 makes its screen before PRIVATE is read and
  // so still lists Sysop; SECLEVEL=20 comes after it and does not.
  Config("[SCREEN]\r\nCLRPRVT=@X4F\r\nSEPARAT=|\r\nSECLEVEL=10\r\nPRIVATE=y\r\nSECLEVEL=20\r\n");
  ASSERT_EQ(Run({"SCREEN"}).code, 0);
  std::vector<std::string> screen = ReadCrLfLines(File("dirs10.bbs"));
  std::string area1 = " @X0E  1@X0F | @X0A" + PadRight("Utilities", 40) + "@X0F| @X0C        2@X0F | @X0C       1234047@X0F";
  // The private area has the same @X0A name colour as the public one, although CLRPRVT asks for
  // @X4F.
  std::string area2 = " @X0E  2@X0F | @X0A" + PadRight("Sysop", 40) + "@X0F| @X0C        1@X0F | @X0C             7@X0F";
  // The totals are 2 + 1 = 3 files and 1234047 + 7 = 1234054 bytes, written without separators
  // between the thousands.
  std::string totals = S("║"_cp) + "@X0E###@X0F | @X0A" + PadRight("File Area Name", 39) +
                       "@X0F | @X0C        3@X0F | @X0C       1234054@X0F" + S(" ║"_cp);
  // Guards the fixed indexes below; with too few lines they would read past the end of the vector.
  ASSERT_GE(screen.size(), 19u);
  EXPECT_EQ(screen[13], area1);
  EXPECT_EQ(screen[14], area2);
  EXPECT_EQ(screen[17], totals);
  // PRIVATE takes its whole value: "y" is not "Y".
  EXPECT_EQ(ReadBytes(File("dirs20.bbs")).find("Sysop"), std::string::npos);
  EXPECT_TRUE(Logged(" + Analyzing Area : 2"));
}

}  // namespace
}  // namespace zet::test
