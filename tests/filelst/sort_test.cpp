// FILELST sorting lists: by name, newest first, already in order, the
// 1,500-entry table, and the walk's sort lines.
#include <gtest/gtest.h>

#include "filelst/filelst_run.h"
#include "filelst/sort_file_list.h"
#include "platform/cp437.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;
using fixture::ContinuationLine;
using fixture::EntryLine;

const std::string kList = "FILES/UTIL/FILES.LST";

// The key is the date as YYYYMMDD, so comparing keys as text puts them in order of time. Years 80
// to 99 become 19xx and 00 to 79 become 20xx: 12-31-79 gives 20791231 and 01-01-80 gives 19800101.
// A line too short to hold a date gives an empty key.
TEST(DateKeyTest, TwoDigitYearsAreWindowed) {
  EXPECT_EQ(DateKey(EntryLine("A.ZIP", 1, "01-15-97", "")), "19970115");
  EXPECT_EQ(DateKey(EntryLine("A.ZIP", 1, "03-02-26", "")), "20260302");
  EXPECT_EQ(DateKey(EntryLine("A.ZIP", 1, "12-31-79", "")), "20791231");
  EXPECT_EQ(DateKey(EntryLine("A.ZIP", 1, "01-01-80", "")), "19800101");
  EXPECT_EQ(DateKey("SHORT.ZIP"), "");
}

class SortTest : public FileListRunTest {
 protected:
  /// One area (sort type as given) with these lines of its description.
  void AreaOf(int sortType, const std::string& lines = "") {
    Board("area Utilities\n  path C:\\FILES\\UTIL\\\n  list C:\\FILES\\UTIL\\FILES.LST\n  sort " +
          std::to_string(sortType) + "\n" + lines);
  }
  /// One area whose list is exactly these lines.
  void ListOf(int sortType, const std::vector<std::string>& lines) {
    AreaOf(sortType);
    WriteBytes(OnC(kList), CrLfText(lines));
  }
  void Sort() {
    Config({"[FILELST]", "SORTONLY=Y", "SORTLST=Y", "AREA=1"});
    RunOk();
  }
};

TEST_F(SortTest, ByNameEachEntryKeepsItsOwnLines) {
  const std::string c = EntryLine("C.ZIP", 3, "01-01-97", "c"), a = EntryLine("A.ZIP", 1, "01-01-97", "a"),
                    b = EntryLine("B.ZIP", 2, "01-01-97", "b");
  // The entries start in the order C, A, B, each with two lines of its own, so a line left behind
  // or attached to the wrong entry shows up.
  ListOf(1, {c, ContinuationLine("c2"), ContinuationLine("c3"), a, ContinuationLine("a2"),
             ContinuationLine("a3"), b, ContinuationLine("b2"), ContinuationLine("b3")});
  const std::string before = ReadBytes(OnC(kList));
  Sort();
  EXPECT_EQ(Lines(kList), (std::vector<std::string>{a, ContinuationLine("a2"), ContinuationLine("a3"), b,
                                                    ContinuationLine("b2"), ContinuationLine("b3"), c,
                                                    ContinuationLine("c2"), ContinuationLine("c3")}));
  EXPECT_EQ(ReadBytes(OnC("FILES/UTIL/FILES.BAK")), before);
  EXPECT_TRUE(Logged("  + Sorting C:\\FILES\\UTIL\\FILES.LST"));
  EXPECT_TRUE(Logged("    - Done !"));
}

TEST_F(SortTest, AListInOrderIsNotTouched) {
  ListOf(1, {EntryLine("A.ZIP", 1, "01-01-97", "a"), ContinuationLine("a2"), EntryLine("B.ZIP", 2, "01-01-97", "b")});
  // The list is made two days old, so that a rewrite with the same bytes would still show in its
  // write time.
  fs::last_write_time(OnC(kList), fs::file_time_type::clock::now() - std::chrono::hours(48));
  const auto time = fs::last_write_time(OnC(kList));
  const std::string before = ReadBytes(OnC(kList));
  Sort();
  EXPECT_EQ(ReadBytes(OnC(kList)), before);
  EXPECT_EQ(fs::last_write_time(OnC(kList)), time);
  // A sort leaves a backup even when the list turns out to be in order, unlike a reconciliation
  // that changes nothing.
  EXPECT_TRUE(fs::exists(OnC("FILES/UTIL/FILES.BAK")));
  EXPECT_TRUE(Logged("   - Already Sorted .... No works"));
}

// One pass reconciles and sorts: the backup is the list before the run, not
// the list as reconciled, and a second run keeps it.
TEST_F(SortTest, AListReconciledAndSortedKeepsTheListBeforeTheRunAsBackup) {
  AreaOf(1, "  file C.ZIP 3 01-01-97 c\n  file GONE.ZIP 1 01-01-97 gone\n    missing\n    | and its line\n"
             "  file A.ZIP 1 01-01-97 a\n");
  const std::string before = ReadBytes(OnC(kList));
  const std::vector<std::string> original = Lines(kList);
  Config({"[FILELST]", "MODLST=Y", "SORTLST=Y", "AREA=1"});
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    RunOk();
    EXPECT_EQ(Lines(kList), (std::vector<std::string>{original[3], original[0]}));
    EXPECT_EQ(ReadBytes(OnC("FILES/UTIL/FILES.BAK")), before);
    EXPECT_TRUE(Logged(run == 1 ? "    - Done !" : "   - Already Sorted .... No works"));
    EXPECT_TRUE(Logged(run == 1 ? "        Deleted From List : 1" : "        Deleted From List : 0"));
  }
}

TEST_F(SortTest, NewestFirstAcrossTheCenturyThenByName) {
  const std::string d97 = EntryLine("D97.ZIP", 1, "01-15-97", ""), d96 = EntryLine("D96.ZIP", 1, "12-01-96", ""),
                    m97 = EntryLine("M97.ZIP", 1, "03-02-97", ""), y26 = EntryLine("Y26.ZIP", 1, "05-05-26", ""),
                    y00 = EntryLine("Y00.ZIP", 1, "01-01-00", ""), b26 = EntryLine("B26.ZIP", 1, "05-05-26", "");
  // Sort type 0 is newest first. Compared as stored, 12-01-96 would come before everything else;
  // with the century it comes last. B26.ZIP and Y26.ZIP share a date and fall back to ascending
  // name order.
  ListOf(0, {d97, d96, y00, m97, y26, b26});
  Sort();
  EXPECT_EQ(Lines(kList), (std::vector<std::string>{b26, y26, y00, m97, d97, d96}));
}

TEST_F(SortTest, ARepeatedNameIsWrittenOnceAndBlankDescriptionLinesGo) {
  // The list's own quicksort decides which of the two survives.
  ListOf(1, {EntryLine("A.ZIP", 1, "01-01-97", "first"), ContinuationLine("first's line"),
             EntryLine("B.ZIP", 2, "01-01-97", "b"), std::string(31 + 45, ' '), ContinuationLine("b2"),
             EntryLine("A.ZIP", 3, "01-01-97", "second"), ContinuationLine("second's line")});
  Sort();
  // The continuation line of the dropped A.ZIP goes with it, and the blank line after B.ZIP
  // disappears while b2 below it stays.
  EXPECT_EQ(Lines(kList), (std::vector<std::string>{EntryLine("A.ZIP", 3, "01-01-97", "second"),
                                                    ContinuationLine("second's line"),
                                                    EntryLine("B.ZIP", 2, "01-01-97", "b"), ContinuationLine("b2")}));
}

TEST_F(SortTest, FifteenHundredEntriesAreSortedAndOneMoreIsRefused) {
  auto reversed = [](int n) {
    std::vector<std::string> lines;
    for (int k = n; k >= 1; --k) {
      char name[16];
      std::snprintf(name, sizeof name, "F%07d.ZIP", k);
      lines.push_back(EntryLine(name, k, "01-01-97", "entry"));
    }
    return lines;
  };
  std::vector<std::string> lines = reversed(1500);
  ListOf(1, lines);
  Sort();
  EXPECT_EQ(Lines(kList), std::vector<std::string>(lines.rbegin(), lines.rend()));
  const std::string backup = CrLfText(lines);

  // A further line of any kind after the 1500th entry is one too many; the
  // list is not changed, and the backup of the sort before stays.
  for (const std::string& more : {EntryLine("F0001501.ZIP", 1501, "01-01-97", "entry"), ContinuationLine("more")}) {
    lines = reversed(1500);
    lines.push_back(more);
    WriteBytes(OnC(kList), CrLfText(lines));
    Sort();
    EXPECT_EQ(Lines(kList), lines);
    EXPECT_EQ(ReadBytes(OnC("FILES/UTIL/FILES.BAK")), backup);
    EXPECT_TRUE(Logged("   - Too Many Files to sort .. aborted"));
  }
  fs::remove(OnC("FILES/UTIL/FILES.BAK"));
  Sort();
  EXPECT_EQ(ReadBytes(OnC("FILES/UTIL/FILES.BAK")), CrLfText(lines)) << "a sort leaves a backup where there is none";
}

TEST_F(SortTest, OnlyTheAreaLinesAfterSortLstAreSortedAndAListlessAreaIsNot) {
  Board(R"(
area First
  path C:\FILES\ONE\
  list C:\FILES\ONE\FILES.LST
  sort 1
  raw B.ZIP
  raw A.ZIP
area Second
  path C:\FILES\TWO\
  list C:\FILES\TWO\FILES.LST
  sort 1
  raw B.ZIP
  raw A.ZIP
area No list
  list NONE
)");
  // Area 2 is walked after SORTLST=N and must keep B before A, although its list is set up just
  // like that of area 1.
  Config({"[FILELST]", "SORTONLY=Y", "SORTLST=Y", "AREA=1", "AREA=3", "SORTLST=N", "AREA=2"});
  RunOk();
  EXPECT_EQ(Lines("FILES/ONE/FILES.LST"), (std::vector<std::string>{"A.ZIP", "B.ZIP"}));
  EXPECT_EQ(Lines("FILES/TWO/FILES.LST"), (std::vector<std::string>{"B.ZIP", "A.ZIP"}));
  EXPECT_EQ(LoggedWith("  + Sorting "), std::vector<std::string>{"  + Sorting C:\\FILES\\ONE\\FILES.LST"});
}

}  // namespace
}  // namespace zet::test
