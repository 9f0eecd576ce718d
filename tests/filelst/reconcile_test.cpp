// FILELST keeping a FILES.LST in step with its directories: gone, grown and
// re-dated files, unlisted files added or erased, a missing list, and the
// areas it must leave alone.
#include <gtest/gtest.h>

#include "filelst/filelst_run.h"
#include "platform/cp437.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;
using fixture::ContinuationLine;
using fixture::EntryLine;

// Both paths are relative to drive C: and are meant for OnC(), which puts the host directory in
// front.
const std::string kList = "FILES/UTIL/FILES.LST";
const std::string kBackup = "FILES/UTIL/FILES.BAK";

// Every area made here has the same directory and list, so a test that needs a second area must
// write that one out itself. The given lines come last and may hold entries, strays or settings
// such as list-missing.
std::string Area(const std::string& lines, const std::string& name = "Utilities") {
  return "area " + name + "\n  path C:\\FILES\\UTIL\\\n  list C:\\FILES\\UTIL\\FILES.LST\n" + lines;
}

// The arguments stand in the order in which the log prints them, and a count of zero still has its
// line.
std::vector<std::string> Counts(int processed, int fromList, int fromDisk, int added, int size, int date) {
  return {"   File processed         : " + std::to_string(processed),
          "        Deleted From List : " + std::to_string(fromList),
          "        Deleted From HD   : " + std::to_string(fromDisk),
          "        Added to list     : " + std::to_string(added),
          "        Size changed      : " + std::to_string(size),
          "        Date changed      : " + std::to_string(date)};
}

class ReconcileTest : public FileListRunTest {
 protected:
  // Each call replaces the whole configuration and starts a new process, so switches from an
  // earlier call do not carry over to the next.
  void RunWith(const std::vector<std::string>& section) {
    std::vector<std::string> lines = {"[FILELST]"};
    lines.insert(lines.end(), section.begin(), section.end());
    Config(lines);
    RunOk();
  }
  /// The six count lines of the (only) reconciliation logged.
  std::vector<std::string> LoggedCounts() {
    std::vector<std::string> log = Log();
    // Only the first group of counts is found, so a test that compares counts should reconcile a
    // single area.
    auto at = std::find_if(log.begin(), log.end(),
                           [](const std::string& l) { return l.starts_with("   File processed "); });
    // If there is no count line, find_if returns end() and the distance is 0, so the result is
    // empty; the check also keeps at + 6 inside the log.
    if (log.end() - at < 6) return {};
    return {at, at + 6};
  }
};

TEST_F(ReconcileTest, NothingNewRewritesTheListIdenticalAndLeavesNoBackup) {
  Board(Area(R"(
  file A.ZIP 100 01-02-97 First
    | its second line
  raw LONG.ZIP        777 03-04-98 A line that runs on and on and on well beyond the eighty-first column
  raw
  file B.ZIP 200 12-31-99 Last
)"));
  // Bytes are compared instead of lines, so a change to line ends would show as well.
  std::string before = ReadBytes(OnC(kList));
  RunWith({"AREA=1"});
  EXPECT_EQ(ReadBytes(OnC(kList)), before);
  EXPECT_FALSE(fs::exists(OnC(kBackup)));
  EXPECT_EQ(LoggedCounts(), Counts(4, 0, 0, 0, 0, 0));  // the empty line is an entry too
}

// The same board is run twice, first with MODLST=N, which must leave the list as it was, so that
// the second run still finds both missing entries.
TEST_F(ReconcileTest, GoneFilesAreDroppedWithModLstAndOnlyReportedWithout) {
  Board(Area(R"(
  file A.ZIP 100 01-02-97 First
    | a second line
  file GONE1.ZIP 10 01-02-97 Gone
    missing
    | its line
    | and another
  file GONE2.ZIP 20 01-02-97 Gone too
    missing
  file B.ZIP 200 01-02-97 Last line of the list
)"));
  const std::vector<std::string> original = Lines(kList);
  RunWith({"MODLST=N", "AREA=1"});
  EXPECT_EQ(Lines(kList), original);
  EXPECT_FALSE(fs::exists(OnC(kBackup)));
  EXPECT_TRUE(Logged(S("    ! File Not Found »» GONE1.ZIP (Action = Nothing)"_cp)));
  EXPECT_EQ(LoggedCounts(), Counts(4, 0, 0, 0, 0, 0));

  RunWith({"MODLST=Yes", "AREA=1"});
  EXPECT_EQ(Lines(kList), (std::vector<std::string>{original[0], original[1], original.back()}));
  EXPECT_EQ(Lines("FILES/UTIL/FILES.BAK"), original);
  EXPECT_TRUE(Logged(S("    ! File Not Found »» GONE1.ZIP (Action = «RIP»)"_cp)));
  EXPECT_TRUE(Logged(S("    ! File Not Found »» GONE2.ZIP (Action = «RIP»)"_cp)));
  // The four entries processed include the two dropped ones; continuation lines are not counted.
  EXPECT_EQ(LoggedCounts(), Counts(4, 2, 0, 0, 0, 0));
}

TEST_F(ReconcileTest, EntriesWhoseSizeOrDateDifferAreRewrittenAsTheSwitchesSay) {
  const std::string longText = "A description of sixty characters, cut to fifty on rewrite";
  Board(Area(R"(
  file GROWN.ZIP 200 01-02-97 )" + longText + R"(
    disk 300 02-03-98
    | kept as it was
  file REDATED.ZIP 100 01-02-97 Only its date differs
    disk - 05-06-07
)"));
  const std::vector<std::string> original = Lines(kList);
  // CHKSIZE alone rewrites only GROWN.ZIP, but its date is corrected at the same time and counted.
  // CHKDATE alone rewrites both entries, since both dates differ, and the new size of GROWN.ZIP is
  // counted too: one size and two dates.
  struct Case {
    std::string sizeSwitch, dateSwitch;
    bool grownRewritten, redatedRewritten;
    int sizeChanged, dateChanged;
  } cases[] = {
      {"N", "N", false, false, 0, 0},
      {"Y", "N", true, false, 1, 1},  // the grown entry also takes the disk date
      {"N", "Y", true, true, 1, 2},
      {"Y", "Y", true, true, 1, 2},
  };
  // Rewritten: the disk's size and date, and columns 32-81 as they were.
  const std::string grown = EntryLine("GROWN.ZIP", 300, "02-03-98", longText.substr(0, 50));
  const std::string redated = EntryLine("REDATED.ZIP", 100, "05-06-07", "Only its date differs");
  for (const Case& c : cases) {
    SCOPED_TRACE("CHKSIZE=" + c.sizeSwitch + " CHKDATE=" + c.dateSwitch);
    // The case before may have rewritten the list, so each one starts again from the original
    // lines.
    WriteBytes(OnC(kList), CrLfText(original));
    RunWith({"CHKSIZE=" + c.sizeSwitch, "CHKDATE=" + c.dateSwitch, "AREA=1"});
    std::vector<std::string> expected = original;
    if (c.grownRewritten) expected[0] = grown;
    // Index 2, because the continuation line of GROWN.ZIP stands at index 1 and stays there.
    if (c.redatedRewritten) expected[2] = redated;
    EXPECT_EQ(Lines(kList), expected);
    EXPECT_EQ(LoggedCounts(), Counts(2, 0, 0, 0, c.sizeChanged, c.dateChanged));
    // The case that rewrites nothing must come first: a backup left by an earlier case would make
    // this check fail.
    EXPECT_EQ(fs::exists(OnC(kBackup)), c.grownRewritten);
  }
}

// Every other case of a rewritten entry changes a size as well.
TEST_F(ReconcileTest, AChangedDateAloneKeepsTheBackup) {
  Board(Area("  file REDATED.ZIP 100 01-02-97 Only its date differs\n    disk - 05-06-07\n"));
  const std::string before = ReadBytes(OnC(kList));
  RunWith({"CHKDATE=Y", "AREA=1"});
  EXPECT_EQ(Lines(kList), std::vector<std::string>{EntryLine("REDATED.ZIP", 100, "05-06-07", "Only its date differs")});
  EXPECT_EQ(LoggedCounts(), Counts(1, 0, 0, 0, 0, 1));
  EXPECT_EQ(ReadBytes(OnC(kBackup)), before);
}

// FILES.BAK is the list before the run that changed it: a run after it that
// changes nothing keeps it, so that two runs leave what one leaves.
TEST_F(ReconcileTest, ARunThatChangesNothingKeepsTheBackupOfTheRunBefore) {
  Board(Area("  file A.ZIP 100 01-02-97 Stays\n  file GONE.ZIP 10 01-02-97 Gone\n    missing\n"));
  const std::string before = ReadBytes(OnC(kList));
  RunWith({"MODLST=Y", "AREA=1"});
  const std::string after = ReadBytes(OnC(kList));
  EXPECT_EQ(ReadBytes(OnC(kBackup)), before);
  RunWith({"MODLST=Y", "AREA=1"});
  EXPECT_EQ(LoggedCounts(), Counts(1, 0, 0, 0, 0, 0));
  EXPECT_EQ(ReadBytes(OnC(kList)), after);
  EXPECT_EQ(ReadBytes(OnC(kBackup)), before);
}

TEST_F(ReconcileTest, UnlistedFilesAreAddedOrErasedButListsAndBackupsNever) {
  Board(Area(R"(
  file A.ZIP 100 01-02-97 Listed
  stray NEW.TXT 1234 01-02-97
  stray FILES.BBS 10 01-02-97
  stray OLD.BAK 10 01-02-97
  stray FILES.TXT 10 01-02-97
)"));
  const std::vector<std::string> original = Lines(kList);
  RunWith({"ADD2LST=N", "AREA=1"});
  EXPECT_EQ(Lines(kList), original);
  EXPECT_FALSE(fs::exists(OnC("FILES/UTIL/NEW.TXT")));
  EXPECT_FALSE(fs::exists(OnC(kBackup)));  // erasing from the disk does not change the list
  EXPECT_TRUE(Logged("     file =NEW.TXT not found in list, removed from hd"));
  EXPECT_TRUE(Logged("     Path = C:\\FILES\\UTIL\\\\*.*"));
  EXPECT_EQ(LoggedCounts(), Counts(1, 0, 1, 0, 0, 0));
  for (const char* kept : {"FILES.BBS", "OLD.BAK", "FILES.TXT", "FILES.LST"})
    EXPECT_TRUE(fs::exists(OnC(std::string("FILES/UTIL/") + kept))) << kept;

  // The first run erased NEW.TXT, so it is made again with 1234 bytes and the date of A.ZIP,
  // 01-02-97, to match the entry expected below.
  WriteBytes(OnC("FILES/UTIL/NEW.TXT"), std::string(1234, 'x'));
  fs::last_write_time(OnC("FILES/UTIL/NEW.TXT"), fs::last_write_time(OnC("FILES/UTIL/A.ZIP")));
  RunWith({"AREA=1"});
  // Without an ADD2LST line, unlisted files are added. The exact comparison also shows that
  // FILES.BBS, OLD.BAK and FILES.TXT, still on disk, got no entry.
  EXPECT_EQ(Lines(kList), (std::vector<std::string>{original[0],
                                                    EntryLine("NEW.TXT", 1234, "01-02-97", "No description"),
                                                    ContinuationLine("File added by ZetFL")}));
  EXPECT_EQ(Lines(kBackup), original);
  EXPECT_EQ(LoggedCounts(), Counts(1, 0, 0, 1, 0, 0));
}

TEST_F(ReconcileTest, AnUnlistedNameInTwoDirectoriesIsAddedOnce) {
  Board(R"(
area Two directories
  path C:\FILES\ONE\
  extra C:\FILES\TWO\
  list C:\FILES\ONE\FILES.LST
  stray TWICE.TXT 10 01-02-97
  stray C:\FILES\TWO\TWICE.TXT 20 01-02-97
)");
  RunWith({"AREA=1"});
  // Size 10 shows that the copy in the area's own path is the one recorded, not the 20-byte copy
  // in the extra directory.
  EXPECT_EQ(Lines("FILES/ONE/FILES.LST"),
            (std::vector<std::string>{EntryLine("TWICE.TXT", 10, "01-02-97", "No description"),
                                      ContinuationLine("File added by ZetFL")}));
  // Nothing is processed because the list started empty; the added entry is counted only as added.
  EXPECT_EQ(LoggedCounts(), Counts(0, 0, 0, 1, 0, 0));
}

TEST_F(ReconcileTest, AMissingListIsCreatedAndFilled) {
  Board(Area("  list-missing\n  stray NEW.TXT 5 01-02-97\n"));
  RunWith({"AREA=1"});
  EXPECT_TRUE(Logged("   File C:\\FILES\\UTIL\\FILES.LST non existant"));
  EXPECT_TRUE(Logged("   File C:\\FILES\\UTIL\\FILES.LST created"));
  EXPECT_EQ(Lines(kList), (std::vector<std::string>{EntryLine("NEW.TXT", 5, "01-02-97", "No description"),
                                                    ContinuationLine("File added by ZetFL")}));
  // The backup holds the list as it was before the file was added: just created and empty.
  EXPECT_EQ(ReadBytes(OnC(kBackup)), "");
}

TEST_F(ReconcileTest, AreasWithoutListOrWithSortOnlyAreLeftAlone) {
  Board(R"(
area No list
  path C:\FILES\NOLIST\
  list NONE
  stray NEW.TXT 5 01-02-97
)" + Area(R"(
  file GONE.ZIP 10 01-02-97 Gone
    missing
  stray NEW.TXT 5 01-02-97
)"));
  const std::vector<std::string> original = Lines(kList);
  // SORTONLY is switched off again before AREA=1, so only the missing list protects that area,
  // with MODLST=Y and ADD2LST=N still in force.
  RunWith({"MODLST=Y", "ADD2LST=N", "SORTONLY=Y", "AREA=2", "SORTONLY=N", "AREA=1"});
  EXPECT_EQ(Lines(kList), original);
  EXPECT_TRUE(fs::exists(OnC("FILES/UTIL/NEW.TXT")));
  EXPECT_TRUE(fs::exists(OnC("FILES/NOLIST/NEW.TXT")));
  // The one entry is NEW.TXT, so no list, backup or file called NONE was made in the directory.
  EXPECT_EQ(std::distance(fs::directory_iterator(OnC("FILES/NOLIST")), fs::directory_iterator()), 1);
  EXPECT_FALSE(fs::exists(OnC(kBackup)));
  EXPECT_TRUE(LoggedCounts().empty());
}

TEST_F(ReconcileTest, SwitchesChangedBetweenAreaLinesApplyToTheSecondOnly) {
  Board(Area("  file GONE.ZIP 10 01-02-97 Gone\n    missing\n", "First") +
        "area Second\n  path C:\\FILES\\TWO\\\n  list C:\\FILES\\TWO\\FILES.LST\n"
        "  file GONE.ZIP 10 01-02-97 Gone\n    missing\n");
  // An AREA line is walked with the switches as they stand at that line, so MODLST=N comes too
  // late to keep the entry of area 1.
  RunWith({"MODLST=Y", "AREA=1", "MODLST=N", "AREA=2"});
  EXPECT_TRUE(Lines(kList).empty());
  EXPECT_EQ(Lines("FILES/TWO/FILES.LST").size(), 1u);

  // Switches are kept from one section to the next.
  Config({"[FILELST]", "MODLST=Y", "[MKLIST]", "MODLST=N", "[FILELST]", "AREA=2"});
  RunOk();
  EXPECT_TRUE(Lines("FILES/TWO/FILES.LST").empty());
}

TEST_F(ReconcileTest, CountsOfALargeAreaDoNotWrap) {
  // 40000 is above 32767, the largest signed 16-bit number; a counter of that width would show
  // -25536.
  Board("generate 1 areas 40000 entries no-files\n");
  RunWith({"AREA=1"});
  EXPECT_EQ(LoggedCounts(), Counts(40000, 0, 0, 0, 0, 0));
}

// With its directories gone (a CD-ROM not mounted, an unmapped drive) every
// entry would be "not found" and the list emptied.
TEST_F(ReconcileTest, AnAreaWhoseDirectoriesCannotBeReadIsLeftAlone) {
  Board(R"(
area CD-ROM not mounted
  path D:\CDROM\
  list C:\LISTS\CD.LST
  cdrom
  file DISC.ZIP 10 01-02-97 On the disc
    missing
  file ALPHA.ZIP 10 01-03-97 Out of order
    missing
)");
  const std::string before = ReadBytes(OnC("LISTS/CD.LST"));
  RunWith({"MODLST=Y", "SORTLST=Y", "AREA=1"});
  EXPECT_EQ(ReadBytes(OnC("LISTS/CD.LST")), before);
  EXPECT_FALSE(fs::exists(OnC("LISTS/CD.BAK")));
  // Comparing the whole vector also proves that no other warning of this kind was logged.
  EXPECT_EQ(LoggedWith("  ! "), std::vector<std::string>{
                                    "  ! No directory of the area can be read : C:\\LISTS\\CD.LST left alone"});
}

// A list lost by mistake would make every file "not in list".
TEST_F(ReconcileTest, NothingIsErasedInAnAreaWhoseListHadToBeCreated) {
  Board(Area("  list-missing\n  stray KEEP.ZIP 5 01-02-97\n"));
  RunWith({"ADD2LST=N", "AREA=1"});
  EXPECT_TRUE(fs::exists(OnC("FILES/UTIL/KEEP.ZIP")));
  // KEEP.ZIP is not added either: with ADD2LST=N the new list stays empty, and the file is neither
  // erased nor counted.
  EXPECT_EQ(ReadBytes(OnC(kList)), "");
  EXPECT_TRUE(Logged("  ! The list was missing : files not in it are kept on disk"));
  EXPECT_EQ(LoggedCounts(), Counts(0, 0, 0, 0, 0, 0));
}

TEST_F(ReconcileTest, NamesDosCannotShowAreNeverFoundAddedOrErased) {
  // The entry ..\S.TXT names a file that does exist one directory up, yet it must count as not
  // found. The entry lower.zip must match LOWER.ZIP, or it would be dropped and the file erased.
  // The twin names need a host file system that tells case apart.
  Board(Area(R"(
  raw ..\S.TXT          5 01-02-97 Reaches outside the area
  raw lower.zip        10 01-02-97 Listed in lower case
  stray C:\FILES\S.TXT 5 01-02-97
  stray LOWER.ZIP 10 01-02-97
  stray "Long Name.zip" 10 01-02-97
  stray "twin.zip" 10 01-02-97
  stray "TWIN.ZIP" 10 01-02-97
)"));
  // The area is walked twice in one run, yet each warning is expected once below, so a second walk
  // must not repeat it.
  RunWith({"MODLST=Y", "ADD2LST=N", "AREA=1", "AREA=1"});
  EXPECT_EQ(Lines(kList), std::vector<std::string>{"lower.zip        10 01-02-97 Listed in lower case"});
  EXPECT_TRUE(Logged(S("    ! File Not Found »» ..\\S.TXT (Action = «RIP»)"_cp)));
  for (const char* kept : {"S.TXT", "UTIL/LOWER.ZIP", "UTIL/Long Name.zip", "UTIL/twin.zip", "UTIL/TWIN.ZIP"})
    EXPECT_TRUE(fs::exists(OnC(std::string("FILES/") + kept))) << kept;
  EXPECT_EQ(LoggedWith("  ! "), (std::vector<std::string>{
                                    "  ! C:\\FILES\\UTIL\\Long Name.zip : not a DOS name, left alone",
                                    "  ! C:\\FILES\\UTIL\\twin.zip : another name differs only by case, both left alone"}));
}

// A stranger's link in an area directory to anywhere on the host: its size
// is never told, nothing is listed for it and nothing erased through it.
TEST_F(ReconcileTest, LinksOutOfTheDrivesAreNeitherFoundNorAddedNorErased) {
  Board(Area("  file LINKED.ZIP 10 01-02-97 Listed, now a link out\n"));
  WriteBytes(dir_ / "outside.txt", std::string(1234, 's'));
  fs::remove(OnC("FILES/UTIL/LINKED.ZIP"));
  fs::create_symlink(dir_ / "outside.txt", OnC("FILES/UTIL/LINKED.ZIP"));
  fs::create_symlink(dir_ / "outside.txt", OnC("FILES/UTIL/OUT.ZIP"));
  const std::vector<std::string> original = Lines(kList);
  RunWith({"CHKSIZE=Y", "AREA=1", "ADD2LST=N", "AREA=1"});
  EXPECT_EQ(Lines(kList), original);
  EXPECT_TRUE(fs::is_symlink(OnC("FILES/UTIL/OUT.ZIP")));
  EXPECT_EQ(ReadBytes(dir_ / "outside.txt"), std::string(1234, 's'));
  EXPECT_EQ(LoggedWith(S("    ! File Not Found »» LINKED.ZIP"_cp)).size(), 2u);
  EXPECT_EQ(LoggedWith("  ! "), (std::vector<std::string>{
                                    "  ! C:\\FILES\\UTIL\\LINKED.ZIP : a link out of the drives, left alone",
                                    "  ! C:\\FILES\\UTIL\\OUT.ZIP : a link out of the drives, left alone"}));
}

}  // namespace
}  // namespace zet::test
