// MKLIST and LASTUP on a board with every kind of area: the finished lists
// byte for byte.
#include <gtest/gtest.h>

#include "lists/list_run.h"
#include "lists/sample_board.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

class AsciiListsTest : public ListRunTest {
 protected:
  void SetUp() override { Board(SampleBoard()); }
};

TEST_F(AsciiListsTest, MasterListOfEveryKindOfArea) {
  // ExpectedList never sees the configuration, so the options below must repeat it by hand:
  // PRIVATE=Y here goes with privateListed there.
  Config("[MKLIST]\r\nLISTFILE=ALLFILES.TXT\r\nPRIVATE=Y\r\nAREA=*\r\n");
  RunResult r = Run({"MKLIST"});
  ASSERT_EQ(r.code, 0) << r.output;
  ListOptions o;
  o.privateListed = true;
  o.areas = Every();
  ExpectList("ALLFILES.TXT", o);
  EXPECT_FALSE(fs::exists(File("HEADLIST.TMP")));
  EXPECT_FALSE(fs::exists(File("BODYLIST.TMP")));
}

TEST_F(AsciiListsTest, LastUploadsOfTheWeek) {
  // DATE=7 is matched by window = 7. Without a PRIVATE key privateListed stays false, so private
  // areas are expected to be missing.
  Config("[LASTUP]\r\nLISTFILE=NEWFILES.TXT\r\nDATE=7\r\nAREA=*\r\n");
  RunResult r = Run({"LASTUP"});
  ASSERT_EQ(r.code, 0) << r.output;
  ListOptions o;
  o.lastUp = true;
  o.window = 7;
  o.areas = Every();
  ExpectList("NEWFILES.TXT", o);
  EXPECT_FALSE(fs::exists(File("HEADLIST.TMP")));
  EXPECT_FALSE(fs::exists(File("BODYLIST.TMP")));
}

TEST_F(AsciiListsTest, StandardLinesCloseOnColumn78AndOthersWhereTheirLengthSays) {
  Config("[MKLIST]\r\nLISTFILE=ALLFILES.TXT\r\nPRIVATE=Y\r\nAREA=*\r\n");
  ASSERT_EQ(Run({"MKLIST"}).code, 0);
  // The lengths start at 0, so a line that never turns up fails its check at the end instead of
  // passing unnoticed.
  std::size_t shortEntry = 0, shortMore = 0, longEntry = 0, emptyEntries = 0;
  const std::string emptyEntry = S("║"_cp) + std::string(72, ' ') + S("║"_cp);
  for (const std::string& line : ReadCrLfLines(File("ALLFILES.TXT"))) {
    // The area title line is open on the right; form feeds end pages.
    if (line.empty() || line == "\f" || line.starts_with("╔─"_cp)) continue;
    std::string utf8 = Cp437ToUtf8(line);
    // Position 1 is right after the border, which is a single byte in CP437. The special lines are
    // picked out first because their widths differ; what remains, apart from lines led by a blank,
    // must be 78 wide.
    if (line.find("SHORT.TXT") == 1) shortEntry = line.size();
    else if (line.find("ten chars!") != std::string::npos) shortMore = line.size();
    else if (line.find("LONG.ZIP") == 1) longEntry = line.size();
    else if (line == emptyEntry) ++emptyEntries;
    else if (line[0] != ' ') {
      EXPECT_EQ(line.size(), 78u) << utf8;
    }
  }
  EXPECT_EQ(shortEntry, 74u);  // "║" + 30 characters padded to 72 + "║"
  EXPECT_EQ(shortMore, 75u);   // continuation lines are padded to 73
  // Two borders, the standard 76 characters and 33 more make 111: a long entry pushes its border
  // outwards and is not cut.
  EXPECT_EQ(longEntry, 2u + 76u + 33u);
  EXPECT_EQ(emptyEntries, 1u);
}

TEST_F(AsciiListsTest, AreasAreLoggedAndAListWithoutDriveIsReported) {
  // Area 5 has a list path without a drive. The run still ends with code 0, and the trouble shows
  // only in the log.
  Config("[MKLIST]\r\nLISTFILE=ALLFILES.TXT\r\nAREA=4-5\r\n");
  ASSERT_EQ(Run({"MKLIST"}).code, 0);
  std::vector<std::string> log = Log();
  std::vector<std::string> expected = {
      S("■■■ Master Files List Maker"_cp),
      " + Reading the Config File : ZETFL.CFG",
      S(" ■ Making list : ALLFILES.TXT"_cp),
      " + Building the list",
      " + Cur Area   : 4 = Sysop Only" + std::string(31, ' '),
      "  - Path/List : C:\\FILES\\A4\\|C:\\FILES\\A4\\FILES.LST",
      " + Cur Area   : 5 = List Path Without Drive" + std::string(18, ' '),
      "  - Path/List : C:\\FILES\\A5\\|\\FILES\\A5\\FILES.LST",
      "  - Error         : No FILES.LST found",
      "  - Done...",
      " + Merging and Clearing Master File",
      S("■■■ Successfull"_cp),
  };
  // Comparing the whole log fixes the order of the lines and rules out extra ones. Area names fill
  // 41 columns, so "Sysop Only" with its 10 characters is followed by 31 blanks.
  EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace zet::test
