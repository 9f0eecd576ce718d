/*
 * Checks how DOS paths become host paths and back, and how few directory reads that takes. Drive
 * letters come from environment variables that the fixture points at a temporary directory, and
 * names are matched without regard to case. The later tests watch the global cache's read counter
 * and its listings, so they depend on directory time stamps: a stamp from just now may hide a
 * change, an old one may not. The twin-name cases need a host file system that tells upper from
 * lower case.
 */
#include "platform/dos_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/directory_cache.h"
#include "platform/environment.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

class DosPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEnvironment("ZETFL_DRIVE_C", root.path().string());
    // The cache is global and outlives a test, so listings left by an earlier one are dropped
    // where possible.
    ForgetDirectoryListings();
  }
  void TearDown() override {
    SetEnvironment("ZETFL_DRIVE_C", "");
    SetEnvironment("ZETFL_DRIVE_Z", "");
    // The test of relative paths moves into root, which is destroyed after this, so the process
    // must leave it first.
    fs::current_path(fs::temp_directory_path());
  }
  /// Makes the host file (and its directories) exactly as named.
  std::string Touch(const std::string& relative) {
    fs::path file = root / relative;
    fs::create_directories(file.parent_path());
    test::WriteBytes(file, "x");
    return file.string();
  }
  std::string Host(const std::string& relative) const { return (root / relative).string(); }
  /// Gives the directory a time stamp of its own, long past, as a change
  /// made a while ago would have.
  void Age(const std::string& relative) {
    // The step never repeats, so two calls for the same directory set stamps about a second apart.
    // That difference is what tells the cache of a change made between them.
    static int step = 0;
    fs::last_write_time(root / relative, fs::file_time_type::clock::now() - std::chrono::seconds(100 + ++step));
  }

  test::TempDir root;
};

TEST_F(DosPathTest, DriveMapFindsLowerCaseHostFilesUnderUpperCaseDosNames) {
  std::string farea = Touch("tribbs/mwork/farea.dat");
  EXPECT_EQ(ResolveExisting("C:\\TRIBBS\\MWORK\\FAREA.DAT").path, farea);
  EXPECT_EQ(ResolveExisting("c:/Tribbs/MWork/Farea.Dat").path, farea);
  // A closing backslash is allowed on a directory, and the host path comes back without it.
  EXPECT_EQ(ResolveExisting("C:\\TRIBBS\\").path, Host("tribbs"));
  EXPECT_EQ(ResolveExisting("C:\\").path, root.path().string());
}

TEST_F(DosPathTest, TrailingBlanksAndNulEndThePath) {
  std::string list = Touch("files/files.lst");
  EXPECT_EQ(ResolveExisting("C:\\FILES\\FILES.LST      ").path, list);
  // The 29 characters are the 18 of the path, a NUL, "garbage" with two blanks, and the NUL that
  // ends the literal. Everything from the first NUL on is ignored.
  EXPECT_EQ(ResolveExisting(std::string("C:\\FILES\\FILES.LST\0garbage  ", 29)).path, list);
}

TEST_F(DosPathTest, DotComponentsStayOnTheDrive) {
  std::string farea = Touch("tribbs/mwork/farea.dat");
  // NODE1 does not exist: ".." removes the name before it in the text, without looking on the
  // disk. At the root, ".." has nothing to remove and stays there.
  EXPECT_EQ(ResolveExisting("C:\\TRIBBS\\.\\NODE1\\..\\MWORK\\FAREA.DAT").path, farea);
  EXPECT_EQ(ResolveExisting("C:\\..\\..\\TRIBBS\\MWORK\\FAREA.DAT").path, farea);
}

TEST_F(DosPathTest, ExactMatchFirstThenUpperCaseThenByteOrder) {
  struct Case {
    std::vector<std::string> hostNames;
    std::string dosName, expected;
  } cases[] = {
      {{"Files.Lst", "FILES.LST", "files.lst"}, "files.lst", "files.lst"},
      {{"Files.Lst", "FILES.LST", "files.lst"}, "Files.LST", "FILES.LST"},
      {{"fILES.lst", "Files.lst"}, "FILES.LST", "Files.lst"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets a directory of its own, so its twins do not mix with those of another case.
    std::string dir = "twins" + std::to_string(n++);
    for (const std::string& name : c.hostNames) Touch(dir + "/" + name);
    // "Files.LST" has no exact match and falls to the all-upper-case name. In the last case
    // neither rule helps, and "Files.lst" wins because "F" comes before "f" in byte order.
    EXPECT_EQ(ResolveExisting("C:\\" + dir + "\\" + c.dosName).path, Host(dir + "/" + c.expected))
        << c.dosName;
  }
}

TEST_F(DosPathTest, NewNamesKeepTheCaseTheProgramFormed) {
  Touch("html/keep.txt");
  EXPECT_EQ(ResolveForCreate("C:\\HTML\\farea001.htm").path, Host("html/farea001.htm"));
  EXPECT_EQ(ResolveForCreate("C:\\HTML\\ZETERROR.LOG").path, Host("html/ZETERROR.LOG"));
  // A name that exists in another case resolves to the existing file, so creating it does not make
  // a twin beside it.
  EXPECT_EQ(ResolveForCreate("C:\\HTML\\KEEP.TXT").path, Host("html/keep.txt"));
}

TEST_F(DosPathTest, ErrorsOfMissingDrivesDirectoriesAndFiles) {
  Touch("tribbs/sysdat1.dat");
  struct Case {
    std::string path;
    int existing, create;
  } cases[] = {
      {"Q:\\TRIBBS\\SYSDAT1.DAT", 3, 3},
      {"1:\\TRIBBS\\SYSDAT1.DAT", 3, 3},
      {"C:\\TRIBBS\\SYSDAT2.DAT", 2, 0},
      {"C:\\TRIBBS\\MWORK\\FAREA.DAT", 3, 3},
      {"C:\\TRIBBS\\SYSDAT1.DAT\\X", 3, 3},
  };
  for (const Case& c : cases) {
    // Only a missing last name makes a difference: 2 for an existing file, but no error for a new
    // one. A missing drive or directory, or a file used as a directory, is 3 for both.
    EXPECT_EQ(ResolveExisting(c.path).error, c.existing) << c.path;
    EXPECT_EQ(ResolveForCreate(c.path).error, c.create) << c.path;
  }
  // A drive mapped to a host directory that does not exist counts as a missing path.
  SetEnvironment("ZETFL_DRIVE_C", Host("nowhere"));
  EXPECT_EQ(ResolveExisting("C:\\TRIBBS\\SYSDAT1.DAT").error, 3);
}

TEST_F(DosPathTest, RootedAndRelativePaths) {
  std::string cfg = Touch("work/zetfl.cfg");
  fs::current_path(root / "work");
  EXPECT_EQ(ResolveExisting("ZETFL.CFG").path, cfg);
  EXPECT_EQ(ResolveExisting("..\\WORK\\ZETFL.CFG").path, cfg);
  EXPECT_EQ(ResolveExisting(".\\zetfl.cfg").path, cfg);
  EXPECT_EQ(ResolveExisting("C:ZETFL.CFG").path, cfg);  // the drive's current directory
  std::string rooted = cfg;
  std::replace(rooted.begin(), rooted.end(), '/', '\\');
  // A rooted path without a drive is taken from the host's root, just as with Z:, and not from the
  // root of drive C.
  EXPECT_EQ(ResolveExisting(rooted).path, cfg);
  EXPECT_EQ(ResolveExisting("Z:" + rooted).path, cfg);
}

TEST_F(DosPathTest, HostDirectoriesShownAsDosPaths) {
  // Drive D lies inside drive C here, and the deeper one must win: tribbs/mwork is D:\mwork, not
  // C:\tribbs\mwork. The closing slash of the setting must not matter.
  SetEnvironment("ZETFL_DRIVE_D", Host("tribbs") + "/");
  EXPECT_EQ(HostToDos(Host("tribbs/mwork")), "D:\\mwork");
  EXPECT_EQ(HostToDos(Host("tribbs")), "D:\\");
  // tribbs2 merely begins like D's directory, so it belongs to C.
  EXPECT_EQ(HostToDos(Host("tribbs2")), "C:\\tribbs2");
  EXPECT_EQ(HostToDos("/usr/local/bin"), "Z:\\usr\\local\\bin");
  // With Z mapped elsewhere, no drive covers /usr, and the path is shown without a letter.
  SetEnvironment("ZETFL_DRIVE_Z", Host("z"));
  EXPECT_EQ(HostToDos("/usr/local/bin"), "\\usr\\local\\bin");
  // TearDown clears only C and Z, so D has to be cleared here or it would reach the following
  // tests.
  SetEnvironment("ZETFL_DRIVE_D", "");
}

TEST(DosNameTest, OnlyValidEightDotThreeNames) {
  // One to eight characters, then optionally a point and one to three more. Many marks and bytes
  // past 127 are allowed; blanks, control characters and the marks DOS uses in commands and
  // patterns are not.
  for (const char* valid : {"A", "FILES.LST", "ARJ250A.EXE", "12345678.123", "X.Y", "!#$%&'()",
                            "-@^_`{}~.~", "\x80\xff.\xe9"})
    EXPECT_TRUE(IsDos83Name(valid)) << valid;
  for (const char* invalid : {"", ".LST", "FILES.", "123456789.TXT", "FILE.TXTS", "A B.TXT", "A;1.TXT",
                              "A+B.ZIP", "A,B", "A=B", "[A].Z", "A.B.C", "\"A\"", "A<B", "A|B",
                              "A\tB", ".", ".."})
    EXPECT_FALSE(IsDos83Name(invalid)) << invalid;
}

class DirectoryCacheTest : public DosPathTest {};

TEST_F(DirectoryCacheTest, ThousandsOfNamesInOneDirectoryReadItOnce) {
  fs::create_directories(root / "FILES");
  for (int i = 0; i < 10000; ++i) test::WriteBytes(root / "FILES" / ("file" + std::to_string(i) + ".zip"), "");
  ASSERT_EQ(ResolveExisting("C:\\FILES\\FILE0.ZIP").error, 0);
  // Counted after the first lookup, which may read the directory; the 10,000 that follow must add
  // nothing, although the directory has only just been filled.
  std::size_t before = directoryCache.reads;
  for (int i = 0; i < 10000; ++i)
    ASSERT_EQ(ResolveExisting("C:\\FILES\\FILE" + std::to_string(i) + ".ZIP").error, 0);
  EXPECT_EQ(directoryCache.reads, before);

  // Misses are the harder case, as a fresh stamp could hide a file just added. The directory is
  // aged and looked up once before the count is taken, so the thousand misses must come from the
  // listing.
  Age("FILES");
  ASSERT_EQ(ResolveExisting("C:\\FILES\\FILE1.ZIP").error, 0);
  before = directoryCache.reads;
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(ResolveExisting("C:\\FILES\\GONE" + std::to_string(i)).error, 2);
  EXPECT_EQ(directoryCache.reads, before);
}

// A walk over many areas keeps the listings of the directories in use, not
// of every directory it passed.
TEST_F(DirectoryCacheTest, OnlyTheDirectoriesUsedLastKeepTheirListings) {
  for (int i = 0; i < 20; ++i) {
    Touch("area" + std::to_string(i) + "/a.zip");
    Age("area" + std::to_string(i));
  }
  // Making the areas changed the drive's root as well, so it is aged after them.
  Age(".");
  for (int i = 0; i < 20; ++i)
    ASSERT_EQ(ResolveExisting("C:\\AREA" + std::to_string(i) + "\\A.ZIP").error, 0);
  EXPECT_LE(directoryCache.listings.size(), kMaxListings);
  std::size_t before = directoryCache.reads;
  // AREA19 was used last, so its listing must have outlived the limit and answers the misses
  // without a read.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(ResolveExisting("C:\\AREA19\\GONE" + std::to_string(i)).error, 2);
  EXPECT_EQ(directoryCache.reads, before);
}

// A name missing from a directory that exists as written is looked for in
// that directory alone: the area group above it, with thousands of areas,
// is never read.
TEST_F(DirectoryCacheTest, AMissingNameReadsOnlyItsOwnDirectory) {
  Touch("GEN/A0001/x.zip");
  EXPECT_EQ(ResolveExisting("C:\\GEN\\A0001\\GONE.ZIP").error, 2);
  EXPECT_EQ(ResolveExisting("C:\\GEN\\A0001\\X.ZIP").path, Host("GEN/A0001/x.zip"));
  EXPECT_EQ(ResolveForCreate("C:\\GEN\\A0001\\FILES.BAK").path, Host("GEN/A0001/FILES.BAK"));
  EXPECT_TRUE(directoryCache.listings.contains(Host("GEN/A0001")));
  EXPECT_FALSE(directoryCache.listings.contains(Host("GEN")));
  EXPECT_FALSE(directoryCache.listings.contains(root.path().string()));
}

TEST_F(DirectoryCacheTest, ChangesByOtherProgramsAreSeen) {
  Touch("files/old.zip");
  Age("files");
  EXPECT_EQ(ResolveExisting("C:\\FILES\\NEW.ZIP").error, 2);
  Touch("files/new.zip");
  // Aged again with a different stamp, since the cache learns of the new file only from the stamp.
  // The same goes for the removal below.
  Age("files");
  EXPECT_EQ(ResolveExisting("C:\\FILES\\NEW.ZIP").path, Host("files/new.zip"));
  fs::remove(root / "files" / "old.zip");
  Age("files");
  EXPECT_EQ(ResolveExisting("C:\\FILES\\OLD.ZIP").error, 2);
}

// After another program ran: a listing whose time stamp could hide that
// program's change is read again, a settled one is kept and still sees the
// change, so a batch of 10,000 lines in one directory reads it once.
TEST_F(DirectoryCacheTest, ForgettingKeepsOnlyListingsThatCannotHideAChange) {
  Touch("fresh/a.zip");
  Touch("settled/a.zip");
  Age("settled");
  Age(".");  // the drive's root, where both were made
  ASSERT_EQ(ResolveExisting("C:\\FRESH\\A.ZIP").error, 0);
  ASSERT_EQ(ResolveExisting("C:\\SETTLED\\A.ZIP").error, 0);
  ForgetDirectoryListings();
  EXPECT_FALSE(directoryCache.listings.contains(Host("fresh")));
  ASSERT_TRUE(directoryCache.listings.contains(Host("settled")));

  std::size_t before = directoryCache.reads;
  ASSERT_EQ(ResolveExisting("C:\\SETTLED\\A.ZIP").error, 0);
  EXPECT_EQ(directoryCache.reads, before);
  // A separate process makes the file, so the cache is not told of it as it is of the program's
  // own creates. The directory's new stamp must give it away, at the cost of exactly one more
  // read.
  ASSERT_EQ(std::system(("touch " + test::ShellQuote(Host("settled/b.zip"))).c_str()), 0);
  ForgetDirectoryListings();
  EXPECT_EQ(ResolveExisting("C:\\SETTLED\\B.ZIP").path, Host("settled/b.zip"));
  EXPECT_EQ(directoryCache.reads, before + 1);
}

}  // namespace
}  // namespace zet
