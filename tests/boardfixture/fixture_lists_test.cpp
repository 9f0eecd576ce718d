// FILES.LST files and the files on disk that the fixture writes.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "boardfixture/board_fixture.h"
#include "platform/cp437.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using fixture::BuildBoard;
using fixture::ContinuationLine;
using fixture::EntryLine;
using fixture::ListDate;

/// The local MM-DD-YY of a file's modification time.
std::string DiskDate(const fs::path& file) {
  // File times use a clock with its own epoch, so they must be converted to system time before
  // they can become a calendar date.
  auto sys = std::chrono::file_clock::to_sys(fs::last_write_time(file));
  // Whole seconds convert implicitly to the system clock's own time point, which to_time_t needs;
  // a finer file-time unit might not.
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(sys));
  char text[16];
  // Local time matters: near midnight the UTC date can be a day off.
  std::strftime(text, sizeof text, "%m-%d-%y", std::localtime(&t));
  return text;
}

TEST(FixtureLists, EntryLineColumns) {
  std::string line = EntryLine("PKZ204G.EXE", 202574, "02-01-96", "The ZIP archiver");
  ASSERT_EQ(line.size(), 76u);
  EXPECT_EQ(line.substr(0, 12), "PKZ204G.EXE ");
  EXPECT_EQ(line.substr(12, 9), "   202574");  // 13-21: a blank, then right-aligned in 8
  EXPECT_EQ(line.substr(21, 1), " ");
  EXPECT_EQ(line.substr(22, 8), "02-01-96");  // 23-30
  EXPECT_EQ(line.substr(30, 1), " ");
  // The description starts at offset 31 and is padded to 45 columns, which gives the 76 of a full
  // line.
  EXPECT_EQ(line.substr(31), "The ZIP archiver" + std::string(45 - 16, ' '));

  // Eight digits fill the size field exactly, and the blank before them keeps name and size apart.
  EXPECT_EQ(EntryLine("ABCDEFGH.ZIP", 12345678, "12-31-99", "").substr(0, 22), "ABCDEFGH.ZIP 12345678 ");
  // A ninth digit does not use up that blank; the field widens and the rest of the line moves one
  // column right.
  EXPECT_EQ(EntryLine("BIG.ISO", 123456789, "01-01-00", "x").substr(12, 11), " 123456789 ");
  // A long description is not cut: 31 + 50 = 81 characters.
  EXPECT_EQ(EntryLine("A.TXT", 1, "01-01-97", std::string(50, 'd')).size(), 81u);

  std::string more = ContinuationLine("second line");
  ASSERT_EQ(more.size(), 76u);
  // Continuation text starts under the description column: 31 + 11 + 34 = 76.
  EXPECT_EQ(more, std::string(31, ' ') + "second line" + std::string(34, ' '));
}

TEST(FixtureLists, ListHoldsEntriesContinuationsAndRawLines) {
  test::TempDir dir;
  // After "|" one blank is optional and dropped, so both continuations start in the same column.
  // After "raw" one blank separates, and a second belongs to the text. A bare "raw" writes an
  // empty line.
  BuildBoard(R"(area Files
  path C:\FILES\
  list C:\FILES\FILES.LST
  file ONE.ZIP 1000 02-01-96 First file
    | its second line
    |its third line
  raw
  raw SHORT
  raw  starts with a blank
  raw TWO.ZIP    1,234 03-04-97 thousands separator
  file THREE.ZIP 5 today-3 Recent   
)", {{'C', dir.path()}});
  // today-3 is three days before the current date, so the expected entry is built with
  // ListDate(-3) and not with a fixed date.
  std::vector<std::string> expected{
      EntryLine("ONE.ZIP", 1000, "02-01-96", "First file"),
      ContinuationLine("its second line"),
      ContinuationLine("its third line"),
      "",
      "SHORT",
      " starts with a blank",
      "TWO.ZIP    1,234 03-04-97 thousands separator",
      EntryLine("THREE.ZIP", 5, ListDate(-3), "Recent"),
  };
  // Comparing whole files also checks the CR LF after each line and that nothing follows the last
  // one.
  EXPECT_EQ(test::ReadBytes(dir / "FILES/FILES.LST"), test::CrLfText(expected));
}

TEST(FixtureLists, LineEndsAndOlderColumns) {
  test::TempDir dir;
  // The older columns put the description at offset 33, so a full line has 33 + 45 = 78
  // characters. With line-end cr a lone CR ends each line.
  BuildBoard(R"(columns older
area Cr
  path C:\CR\
  list C:\CR\FILES.LST
  line-end cr
  file ONE.ZIP 1000 02-01-96 First
    | more
)", {{'C', dir.path()}});
  std::string list = test::ReadBytes(dir / "CR/FILES.LST");
  std::string entry = list.substr(0, list.find('\r'));
  ASSERT_EQ(entry.size(), 78u);
  EXPECT_EQ(entry.substr(0, 13), "ONE.ZIP      ");
  EXPECT_EQ(entry.substr(13, 9), "     1000");  // 14-22
  EXPECT_EQ(entry.substr(22, 11), "  02-01-96 ");  // date 25-32
  EXPECT_EQ(entry.substr(33, 5), "First");
  // The second line starts at 79, after 78 characters and a single CR. Its padding makes 33 + 4 +
  // 41 = 78 again.
  EXPECT_EQ(list.substr(79), std::string(33, ' ') + "more" + std::string(41, ' ') + "\r");
}

TEST(FixtureLists, FilesOnDiskFollowTheEntries) {
  test::TempDir dir;
  // A file on disk copies the size and date of its entry unless a line below it changes that:
  // "disk" replaces both, with "-" keeping the listed value, "dir" moves the file and "missing"
  // leaves it out. A stray has no entry; a bare name goes into the area's path, a full DOS path is
  // used as given, and quotes allow blanks.
  BuildBoard(R"(area Files
  path C:\FILES\
  list C:\FILES\FILES.LST
  extra C:\MORE\
  file LISTED.ZIP 1500 07-04-98 Same size and date on disk
  file GONE.ZIP 10 07-04-98 Not on disk
    missing
  file GREW.ZIP 100 07-04-98 Bigger and older on disk
    disk 200 01-02-97
  file NEWER.ZIP 100 07-04-98 Only the date differs
    disk - today
  file ELSEWHR.ZIP 42 today-1 In the extra directory
    dir C:\MORE\
  stray UNLISTED.ZIP 77 05-06-99
  stray "Long Name.zip" 3 today
  stray readme.txt 4 today
  stray C:\MORE\EXTRA.TXT 5 today
)", {{'C', dir.path()}});
  struct Expect {
    const char* file;
    std::uintmax_t size;
    std::string date;
  };
  for (const Expect& e : std::vector<Expect>{{"FILES/LISTED.ZIP", 1500, "07-04-98"},
                                             {"FILES/GREW.ZIP", 200, "01-02-97"},
                                             {"FILES/NEWER.ZIP", 100, ListDate(0)},
                                             {"MORE/ELSEWHR.ZIP", 42, ListDate(-1)},
                                             {"FILES/UNLISTED.ZIP", 77, "05-06-99"},
                                             {"FILES/Long Name.zip", 3, ListDate(0)},
                                             {"FILES/readme.txt", 4, ListDate(0)},
                                             {"MORE/EXTRA.TXT", 5, ListDate(0)}}) {
    SCOPED_TRACE(e.file);
    ASSERT_TRUE(fs::exists(dir / e.file));
    EXPECT_EQ(fs::file_size(dir / e.file), e.size);
    EXPECT_EQ(DiskDate(dir / e.file), e.date);
  }
  EXPECT_FALSE(fs::exists(dir / "FILES/GONE.ZIP"));
  // "dir" puts the file in the other directory instead of the area's path, not in both.
  EXPECT_FALSE(fs::exists(dir / "FILES/ELSEWHR.ZIP"));
}

TEST(FixtureLists, ListPresenceFollowsTheListPath) {
  test::TempDir dir;
  // Four ways a list can be present or absent: an area without entries still gets an empty file, a
  // list path without a drive letter writes none, list-missing suppresses it, and a path on
  // unmapped E: is accepted while the list itself is on mapped C:.
  auto summary = BuildBoard(R"(area Empty list
  path C:\EMPTY\
  list C:\EMPTY\FILES.LST
area No drive
  path C:\NODRIVE\
  list \NODRIVE\FILES.LST
area Missing list
  path C:\MISSING\
  list C:\MISSING\FILES.LST
  list-missing
area Unmapped CD
  path E:\CD\
  list C:\CDLIST\FILES.LST
)", {{'C', dir.path()}});
  EXPECT_EQ(summary.areas, 4);
  EXPECT_EQ(fs::file_size(dir / "EMPTY/FILES.LST"), 0u);
  // The area's directory is created even when its list is not.
  EXPECT_TRUE(fs::is_directory(dir / "NODRIVE"));
  EXPECT_FALSE(fs::exists(dir / "NODRIVE/FILES.LST"));
  EXPECT_TRUE(fs::is_directory(dir / "MISSING"));
  EXPECT_FALSE(fs::exists(dir / "MISSING/FILES.LST"));
  EXPECT_TRUE(fs::exists(dir / "CDLIST/FILES.LST"));
}

TEST(FixtureLists, HostNamesInLowerCaseAndExistingNamesReused) {
  test::TempDir dir;
  // Made before the build and in mixed case, so the builder meets a name that differs from both
  // FILES and files.
  fs::create_directories(dir / "Files");
  BuildBoard(R"(host-case lower
area Lower
  path C:\FILES\AREA\
  list C:\FILES\AREA\FILES.LST
  file ONE.ZIP 1 today One
)", {{'C', dir.path()}});
  EXPECT_TRUE(fs::exists(dir / "tribbs/mwork/farea.dat"));
  EXPECT_TRUE(fs::exists(dir / "tribbs/sysdat1.dat"));
  EXPECT_TRUE(fs::exists(dir / "Files/area/files.lst"));
  EXPECT_TRUE(fs::exists(dir / "Files/area/one.zip"));
  // On a case-sensitive file system a second directory could appear beside Files; host-case lower
  // applies to new names, not to existing ones.
  EXPECT_FALSE(fs::exists(dir / "files"));
}

TEST(FixtureLists, TextIsWrittenInCodePage437) {
  test::TempDir dir;
  BuildBoard("area Café ╔═╗\n  path C:\\F\\\n  list C:\\F\\FILES.LST\n  file CAFE.TXT 1 today Menü\n", {{'C', dir.path()}});
  // Each character becomes one byte in code page 437, so the name takes 8 bytes, where UTF-8 would
  // need 15. Copying the description unconverted would shift the fixed columns.
  EXPECT_EQ(test::ReadBytes(dir / "TRIBBS/MWORK/FAREA.DAT").substr(0, 8), "Café ╔═╗"_cp);
  EXPECT_EQ(test::ReadBytes(dir / "F/FILES.LST").substr(31, 4), "Menü"_cp);
}

}  // namespace
}  // namespace zet
