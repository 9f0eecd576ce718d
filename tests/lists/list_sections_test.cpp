// The [MKLIST] and [LASTUP] sections as scripts: each key acts when its line
// is read; ranges, limits, included files, several lists, and the failures.
#include <gtest/gtest.h>

#include "lists/list_run.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

// Fields not set here keep the defaults of BoardArea.
BoardArea AreaWith(std::string name, std::vector<ListLine> lines, bool isPrivate = false) {
  BoardArea area{std::move(name)};
  area.isPrivate = isPrivate;
  area.lines = std::move(lines);
  return area;
}

/// Four areas, the third private; the first entry has five description
/// lines below it.
std::vector<BoardArea> SmallBoard() {
  // The number after the size is the entry's day counted from today: 0 is today, 1 tomorrow, -30 a
  // month back. Dates move with the day of the run, so the date window tests hold whenever they
  // are run.
  return {
      AreaWith("First Area", {Entry("ONE.ZIP", 1000, 0, "Today"), More("d2"), More("d3"), More("d4"),
                              More("d5"), More("d6"), Entry("TWO.ZIP", 2000, -1, "Yesterday")}),
      AreaWith("Second Area", {Entry("THREE.ZIP", 3000, -2, "Two days ago"), Entry("FOUR.ZIP", 4000, 1,
                                                                                 "Tomorrow")}),
      AreaWith("Private Area", {Entry("FIVE.ZIP", 5000, -30, "A month ago")}, true),
      AreaWith("Fourth Area", {Entry("SIX.ZIP", 6000, -3000, "Years ago")}),
  };
}

class ListSectionsTest : public ListRunTest {
 protected:
  // Every test starts from this board; a test that needs other areas calls Board again, which also
  // replaces the areas the expected lists are computed from.
  void SetUp() override { Board(SmallBoard()); }
  // The areas are expected in the order given, not sorted; every other option stays at its default
  // until the test sets it.
  ListOptions Walking(std::vector<int> areas) {
    ListOptions o;
    o.areas = std::move(areas);
    return o;
  }
  // ASSERT_EQ returns from this helper only, so after a failed run the calling test still goes on
  // to its own checks.
  void RunOk(const std::string& word) {
    RunResult r = Run({word});
    ASSERT_EQ(r.code, 0) << r.output;
  }
};

// An open start means area 1, an end past the board stops at area 4, and a reversed range such as
// 3-1 or a number outside the board walks nothing yet still leaves a whole list.
TEST_F(ListSectionsTest, AreaValuesWalkTheirRange) {
  struct Case {
    std::string value;
    std::vector<int> areas;
  } cases[] = {
      {"*", {1, 2, 3, 4}}, {"2-*", {2, 3, 4}}, {"3-1", {}},  {"2-999", {2, 3, 4}},
      {"0", {}},           {"9", {}},          {"-2", {1, 2}}, {"4", {4}},
  };
  for (const Case& c : cases) {
    Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nAREA=" + c.value + "\r\n");
    RunOk("MKLIST");
    SCOPED_TRACE("AREA=" + c.value);
    ExpectList("ALL.TXT", Walking(c.areas));  // the private area 3 is left out
  }
}

// A list that is there but cannot be read is no missing list: the area is
// still listed without entries, and the run log says why.
TEST_F(ListSectionsTest, AListThatCannotBeReadIsSaidInTheRunLog) {
  fs::remove(File("c/FILES/A4/FILES.LST"));
  // A directory under the list's name is found but cannot be read as a file, which gives DOS error
  // 5 and not "not found".
  fs::create_directory(File("c/FILES/A4/FILES.LST"));
  fs::remove(File("c/FILES/A2/FILES.LST"));
  Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nAREA=*\r\n");
  RunOk("MKLIST");
  EXPECT_TRUE(Logged("  ! C:\\FILES\\A4\\FILES.LST cannot be read (DOS error 5) : listed without entries"));
  // The single line counted is area 4's; area 2, whose list was removed above, must add none.
  std::vector<std::string> log = Log();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("  ! "); }), 1)
      << "a missing list is no fault";
}

TEST_F(ListSectionsTest, PrivateAreasAreListedOnlyWhenAsked) {
  Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nPRIVATE=yes\r\nAREA=2-3\r\n");
  RunOk("MKLIST");
  ListOptions o = Walking({2, 3});
  o.privateListed = true;
  ExpectList("ALL.TXT", o);
}

TEST_F(ListSectionsTest, TheFinishedListIsArchivedBeforeDelAsciiDeletesIt) {
  Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nARCCMD=zip\r\nDELASCII=Y\r\nAREA=1\r\n");
  RunOk("MKLIST");
  EXPECT_FALSE(fs::exists(File("ALL.TXT")));
  ASSERT_TRUE(fs::exists(File("ALL.ZIP")));
  // A zip archive keeps member names as plain bytes, so finding the name shows that the list was
  // still there when the archiver ran.
  EXPECT_NE(ReadBytes(File("ALL.ZIP")).find("ALL.TXT"), std::string::npos);
  EXPECT_TRUE(Logged(S(" ■ Archiving Files"_cp)));
}

TEST_F(ListSectionsTest, SeveralAreaLinesGoIntoOneList) {
  Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nAREA=4\r\nAREA=1-2\r\n");
  RunOk("MKLIST");
  // Areas follow the order of the AREA lines, so 4 comes before 1 and 2.
  ExpectList("ALL.TXT", Walking({4, 1, 2}));
}

TEST_F(ListSectionsTest, MaxDescLimitsTheDescriptionLines) {
  // ONE.ZIP has six lines of description, "Today" and d2 to d6, so limits of 1 and 3 both have
  // something to cut.
  for (std::string value : {"3", "*", "0", "1"}) {
    Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nMAXDESC=" + value + "\r\nAREA=1\r\n[LASTUP]\r\nLISTFILE=NEW.TXT\r\n"
           "MAXDESC=" + value + "\r\nAREA=1\r\n");
    RunOk("MKLIST");
    RunOk("LASTUP");
    SCOPED_TRACE("MAXDESC=" + value);
    ListOptions o = Walking({1});
    // "*" has no number to convert and is expected to give the same list as "0".
    o.maxDesc = value == "*" ? 0 : std::stoi(value);
    ExpectList("ALL.TXT", o);
    o.lastUp = true;
    ExpectList("NEW.TXT", o);
  }
}

TEST_F(ListSectionsTest, MaxDescThatIsNoNumberEndsTheRunWithCode10) {
  // "3X" shows that a leading digit is not enough: the value is refused, not read as 3.
  for (std::string value : {"ten", "3X"}) {
    Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nMaxDesc = " + value + "\r\nAREA=*\r\n");
    RunResult r = Run({"MKLIST"});
    EXPECT_EQ(r.code, 10);
    // The screen shows the line in capitals, so "MaxDesc = ten" is looked for as "MAXDESC = TEN".
    EXPECT_NE(r.output.find(" current config file line : MAXDESC = " + UpperCase(value)), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find(" Exiting with error_level : 10"), std::string::npos);
    EXPECT_FALSE(fs::exists(File("ALL.TXT")));
  }
}

TEST_F(ListSectionsTest, AddFileIsPouredInWhereItsLineStands) {
  WriteBytes(File("HEAD.TXT"), "Welcome to the board\r\n\r\nDownload freely\r\n");
  WriteBytes(File("MID.TXT"), "-- between the areas --\r\n");
  Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nADDFILE=HEAD.TXT\r\nAREA=1\r\nADDFILE=MID.TXT\r\nAREA=2\r\n");
  RunOk("MKLIST");
  ListOptions o = Walking({1, 2});
  // The blank line in the middle of HEAD.TXT has to come through as a line of its own.
  o.addFile = {"Welcome to the board", "", "Download freely"};
  std::vector<std::string> expected = ExpectedList(board_, o);
  // The second file lands in the table of contents, after the first area's line.
  auto firstAreaLine = std::find_if(expected.begin(), expected.end(),
                                    [](const std::string& l) { return l.starts_with(S("║001"_cp)); });
  // insert puts the text before the position given, so one past area 1's line places it between
  // the lines of areas 1 and 2.
  expected.insert(firstAreaLine + 1, "-- between the areas --");
  ExpectListFile(File("ALL.TXT"), expected);
}

TEST_F(ListSectionsTest, MissingOrEmptyAddFileIsLoggedAndTheRunGoesOn) {
  // With the empty value the logged line has two spaces in a row: "Included file :  Not Found
  // ...".
  for (std::string value : {"NOSUCH.TXT", ""}) {
    Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nADDFILE=" + value + "\r\nAREA=1\r\n");
    RunOk("MKLIST");
    ExpectList("ALL.TXT", Walking({1}));
    EXPECT_TRUE(Logged("ADDFILE line of the Config file"));
    EXPECT_TRUE(Logged("Included file : " + value + " Not Found ..."));
  }
}

TEST_F(ListSectionsTest, LinesWithoutAnOpenListWriteNothing) {
  WriteBytes(File("HEAD.TXT"), "Welcome\r\n");
  // In the first section two lines come before LISTFILE. The second section has no LISTFILE at
  // all, so the list opened in the first must not serve it.
  Config("[MKLIST]\r\nADDFILE=HEAD.TXT\r\nAREA=1\r\nLISTFILE=ALL.TXT\r\nAREA=2\r\n"
         "[MKLIST]\r\nAREA=4\r\nADDFILE=HEAD.TXT\r\n");
  RunOk("MKLIST");
  ExpectList("ALL.TXT", Walking({2}));
  EXPECT_TRUE(Logged("  ! ADDFILE HEAD.TXT skipped : no list is open"));
  EXPECT_TRUE(Logged("  ! AREA=4 skipped : no list opened in this section"));
  std::vector<std::string> log = Log();
  // One for each section: the line before LISTFILE in the first, and the one in the second.
  EXPECT_EQ(std::count(log.begin(), log.end(), "  ! ADDFILE HEAD.TXT skipped : no list is open"), 2);
}

TEST_F(ListSectionsTest, TwoSectionsMakeTwoListsAndDelAsciiDeletesTheLastOne) {
  // DELASCII stands in the first section but takes effect on the last list of the run, so ONE.TXT
  // stays and TWO.TXT goes. The second header also checks that small letters and inner spaces
  // still name the section.
  Config("[MKLIST]\r\nLISTFILE=ONE.TXT\r\nDELASCII=Y\r\nAREA=1\r\n[ mklist ]\r\nLISTFILE=TWO.TXT\r\nAREA=2\r\n");
  RunOk("MKLIST");
  ExpectList("ONE.TXT", Walking({1}));
  EXPECT_FALSE(fs::exists(File("TWO.TXT")));
  Config("[MKLIST]\r\nLISTFILE=ONE.TXT\r\nAREA=1\r\n[MKLIST]\r\nLISTFILE=TWO.TXT\r\nAREA=2\r\n");
  RunOk("MKLIST");
  ExpectList("ONE.TXT", Walking({1}));
  ExpectList("TWO.TXT", Walking({2}));
}

TEST_F(ListSectionsTest, ASecondListFileInOneSectionFinishesTheFirstList) {
  // Each area goes to the list open when its line is read: 1 to ONE.TXT, 2 to TWO.TXT.
  Config("[MKLIST]\r\nLISTFILE=ONE.TXT\r\nAREA=1\r\nLISTFILE=TWO.TXT\r\nAREA=2\r\n");
  RunOk("MKLIST");
  ExpectList("ONE.TXT", Walking({1}));
  ExpectList("TWO.TXT", Walking({2}));
}

TEST_F(ListSectionsTest, ASectionWithoutAreaLinesMakesAWholeEmptyList) {
  Config("[LASTUP]\r\nLISTFILE=NEW.TXT\r\n");
  RunOk("LASTUP");
  ListOptions o;
  o.lastUp = true;
  ExpectList("NEW.TXT", o);
  // The merge erases both parts once the list is whole, so their absence shows that it ran even
  // without an area.
  EXPECT_FALSE(fs::exists(File("HEADLIST.TMP")));
  EXPECT_FALSE(fs::exists(File("BODYLIST.TMP")));
}

TEST_F(ListSectionsTest, DescriptionLinesAboveTheFirstEntryBelongToNoEntry) {
  // The second area has no entry at all, so its one line has nothing to belong to.
  Board({AreaWith("Heading Lines", {More("a heading above the files"), Entry("ONE.ZIP", 10, 0, "One"),
                                    More("its description")}),
         AreaWith("Only Headings", {More("nothing but a heading")})});
  Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nAREA=*\r\n");
  RunOk("MKLIST");
  ExpectList("ALL.TXT", Walking({1, 2}));
  // The search minds case: the area names have "Heading" with a capital and do not match, so only
  // the lines above the entries could.
  EXPECT_EQ(ReadBytes(File("ALL.TXT")).find("heading"), std::string::npos);
}

TEST_F(ListSectionsTest, DebugTraceLogsTodaysDayNumberPerArea) {
  Config("[LASTUP]\r\nLISTFILE=NEW.TXT\r\nAREA=1-2\r\n");
  // The config file is named here because the debug word comes third, after it.
  RunResult r = Run({"LASTUP", "ZETFL.CFG", "debug"});
  ASSERT_EQ(r.code, 0) << r.output;
  fixture::Date today = fixture::DayFromToday(0);
  std::string line = "   - Today dte : " + std::to_string(today.day) + "/" + std::to_string(today.month) + "/" +
                     std::to_string(today.year) + " = " + std::to_string(DayNumberFromToday(0));
  std::vector<std::string> log = Log();
  // One trace line for each of the areas 1 and 2.
  EXPECT_EQ(std::count(log.begin(), log.end(), line), 2) << line;
}

TEST_F(ListSectionsTest, NoCopyrightLeavesTheCreditLinesOut) {
  // The value is spelled with spaces to check that they do not keep it from counting as yes.
  Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nAREA=1\r\n", "NOCPRGHT=y e s\r\n");
  RunOk("MKLIST");
  ListOptions o = Walking({1});
  o.credits = false;
  ExpectList("ALL.TXT", o);
}

TEST_F(ListSectionsTest, DateWindowsCountBackFromToday) {
  // 0, 1 and 2 step through the entries of today, yesterday and two days ago; 40 reaches back past
  // FIVE.ZIP at 30 days, and 4000 past SIX.ZIP at 3000. PRIVATE=Y is needed because FIVE.ZIP lies
  // in the private area.
  for (int window : {0, 1, 2, 40, 4000}) {
    Config("[LASTUP]\r\nLISTFILE=NEW.TXT\r\nPRIVATE=Y\r\nDATE=" + std::to_string(window) + "\r\nAREA=*\r\n");
    RunOk("LASTUP");
    SCOPED_TRACE("DATE=" + std::to_string(window));
    ListOptions o = Walking({1, 2, 3, 4});
    o.lastUp = true;
    o.privateListed = true;
    o.window = window;
    ExpectList("NEW.TXT", o);
  }
}

TEST_F(ListSectionsTest, DateCarriesOverFromMklistToLastupInOneRun) {
  // [LASTUP] has no DATE of its own, so the 2 read in [MKLIST] is still in force when its areas
  // are walked. This needs both sections in one run, hence the word ALL.
  Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nDATE=2\r\nAREA=1\r\n[LASTUP]\r\nLISTFILE=NEW.TXT\r\nAREA=*\r\n");
  RunOk("ALL");
  ListOptions o = Walking({1, 2, 4});
  o.lastUp = true;
  o.window = 2;
  ExpectList("NEW.TXT", o);
  ExpectList("ALL.TXT", Walking({1}));
}

TEST_F(ListSectionsTest, DefaultListRunsBothListMakers) {
  Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nAREA=*\r\n[LASTUP]\r\nLISTFILE=NEW.TXT\r\nAREA=*\r\n",
         "DEFAULT=MKLIST,LASTUP\r\n");
  // Without words on the command line, DEFAULT in [INIT] chooses the sections to run.
  RunResult r = Run({});
  ASSERT_EQ(r.code, 0) << r.output;
  ExpectList("ALL.TXT", Walking({1, 2, 3, 4}));
  ListOptions o = Walking({1, 2, 3, 4});
  o.lastUp = true;
  ExpectList("NEW.TXT", o);
}

TEST_F(ListSectionsTest, AnEarlierListIsReplacedOnlyWhenTheSectionCompletes) {
  WriteBytes(File("ALL.TXT"), "the old list\r\n");
  // The bad value comes after AREA=1, so the run stops with an area already handled; the old list
  // must survive that too.
  Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nAREA=1\r\nMAXDESC=bad\r\n");
  EXPECT_EQ(Run({"MKLIST"}).code, 10);
  EXPECT_EQ(ReadBytes(File("ALL.TXT")), "the old list\r\n");
  Config("[MKLIST]\r\nLISTFILE=ALL.TXT\r\nAREA=1\r\n");
  RunOk("MKLIST");
  ExpectList("ALL.TXT", Walking({1}));
}

TEST_F(ListSectionsTest, AListInAMissingDirectoryEndsTheRunAndLeavesTheParts) {
  Config("[MKLIST]\r\nLISTFILE=NODIR\\ALL.TXT\r\nAREA=1\r\n");
  RunResult r = Run({"MKLIST"});
  EXPECT_EQ(r.code, 3) << r.output;
  // The parts are written in the run's own directory, so the missing NODIR is met only at the
  // merge, as the logged line below confirms.
  EXPECT_TRUE(fs::exists(File("HEADLIST.TMP")));
  EXPECT_TRUE(fs::exists(File("BODYLIST.TMP")));
  EXPECT_TRUE(Logged(" + Merging and Clearing Master File"));
}

TEST_F(ListSectionsTest, AHeadPartThatCannotBeCreatedShowsTheErrorScreen) {
  // A directory under the part's name keeps the file from being created, so the run fails at the
  // start of the list with code 1, not at the merge with code 3.
  fs::create_directory(File("HEADLIST.TMP"));
  Config("[MKLIST]\r\nLISTFILE=C:\\LISTS\\ALL.TXT\r\nAREA=1\r\n");
  RunResult r = Run({"MKLIST"});
  EXPECT_EQ(r.code, 1);
  // The screen names the list from the config, not the part that failed, and is matched to the
  // letter, blank lines included.
  EXPECT_NE(r.output.find("                <<<Error>>>\n\nProblem detected while creating list\n\n"
                          "List :C:\\LISTS\\ALL.TXT\n\nCheck your config to see if the path is valid\n\n"
                          "Exiting whith error-level 1"),
            std::string::npos)
      << r.output;
}

}  // namespace
}  // namespace zet::test
