#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_file.h"
#include "platform/dos_name.h"
#include "platform/environment.h"
#include "support/e2e.h"
#include "support/faulty_files.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

class FindFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEnvironment("ZETFL_DRIVE_C", dir.path().string());
    fs::create_directories(dir / "area");
    // Each file holds its own name as text, so its size is the length of that name: 11 for
    // arj250a.exe.
    for (const char* name : {"arj250a.exe", "README", "Readme.Txt", "files.lst", "PKZ204G.ZIP",
                             "Long file name.zip", "verylongname.zip", "a;1.zip", "a+b.zip",
                             "my file.txt", "two.dots.txt", ".hidden"})
      test::WriteBytes(dir / "area" / name, name);
    // Both directories have valid 8.3 names, so only their being directories keeps them out of the
    // results.
    fs::create_directories(dir / "area" / "subdir");
    fs::create_directories(dir / "area" / "SUB.DIR");
  }
  void TearDown() override { SetEnvironment("ZETFL_DRIVE_C", ""); }
  /// The names FindFiles finds, which the search for names alone must find too.
  std::vector<std::string> NamesFound(const std::string& pattern) {
    std::vector<std::string> names;
    for (const FoundFile& found : FindFiles(pattern)) names.push_back(found.name);
    std::vector<std::string> alone;
    for (const FoundName& found : FindFileNames(pattern).found) alone.push_back(found.name);
    // The order must agree as well, since the lists are compared element by element.
    EXPECT_EQ(alone, names) << pattern;
    return names;
  }

  test::TempDir dir;
};

using Names = std::vector<std::string>;

TEST_F(FindFilesTest, OnlyPlainFilesWithEightDotThreeNamesUpperCased) {
  EXPECT_EQ(NamesFound("C:\\AREA\\*.*"),
            Names({"ARJ250A.EXE", "FILES.LST", "PKZ204G.ZIP", "README", "README.TXT"}));
  std::vector<FoundFile> found = FindFiles("c:/area/arj250a.exe");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].size, 11);
  EXPECT_EQ(found[0].name, "ARJ250A.EXE");
}

TEST_F(FindFilesTest, DosWildcardsOnTheNameAndExtensionFields) {
  struct Case {
    const char* pattern;
    Names names;
  } cases[] = {
      {"C:\\AREA\\*", {"README"}},
      {"C:\\AREA\\*.", {"README"}},
      {"C:\\AREA\\*.ZIP", {"PKZ204G.ZIP"}},
      {"C:\\AREA\\*.z?p", {"PKZ204G.ZIP"}},
      {"C:\\AREA\\READ*.*", {"README", "README.TXT"}},
      {"C:\\AREA\\R*X.TXT", {"README.TXT"}},
      {"C:\\AREA\\README.T??", {"README.TXT"}},
      {"C:\\AREA\\FILES.LS??", {"FILES.LST"}},
      {"C:\\AREA\\?????.*", {"FILES.LST"}},
      {"C:\\AREA\\VERYLONGNAME.ZIP", {}},
      {"C:\\AREA\\*.EXE   ", {"ARJ250A.EXE"}},
      {"C:\\NOWHERE\\*.*", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(NamesFound(c.pattern), c.names) << c.pattern;
}

TEST_F(FindFilesTest, NamesComeInTheirByteOrder) {
  // prefixes, full fields, digits, marks and bytes past 127 around letters
  fs::create_directories(dir / "order");
  for (const char* name : {"b.zip", "A.ZIP", "ab", "A", "a.b", "Z9.TXT", "0A.1", "_X", "~Y.Z", "\x8e" "X.ZIP",
                           "ABCDEFGH.IJK", "ABCDEFGH.IJ", "ABCDEFG.IJK", "ABCDEFGH", "ABCDEFGG.ZZZ", "!.!"})
    test::WriteBytes(dir / "order" / name, name);
  Names names = NamesFound("C:\\ORDER\\*.*");
  EXPECT_EQ(names.size(), 16u);
  // std::string compares characters as unsigned bytes, so the name that begins with \x8e must come
  // last, after "~Y.Z".
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << ::testing::PrintToString(names);
}

TEST(TextOrderTest, TextsOrderAsTheirBytesCompare) {
  using namespace std::string_literals;
  // The pairs are chosen to differ by a closing NUL, in length alone, past the eighth character,
  // at the sixteenth, or across byte 127, where a key made of fixed pieces or signed characters
  // would go wrong.
  const std::vector<std::string> texts = {"",         "A",          "A\0"s,       "AB",         "B",
                                          "\x80",     "\x7f",       "ABCDEFGH",   "ABCDEFGH\0"s, "ABCDEFGHI",
                                          "19991231", "20260101",   "2026010",    "a",
                                          "ABCDEFGHIJKLMNOP",         "ABCDEFGHIJKLMNOO"};
  for (const std::string& a : texts)
    for (const std::string& b : texts) {
      EXPECT_EQ(OrderOf(a) < OrderOf(b), a < b) << ::testing::PrintToString(a) << " " << ::testing::PrintToString(b);
      // Equal keys must mean equal texts: "A" and "A" with a NUL behind it have to stay apart.
      EXPECT_EQ(OrderOf(a) == OrderOf(b), a == b);
    }
}

TEST_F(FindFilesTest, OfCaseTwinsTheUpperCaseOneIsSeen) {
  fs::create_directories(dir / "twins");
  test::WriteBytes(dir / "twins" / "file_id.diz", "lower");
  test::WriteBytes(dir / "twins" / "FILE_ID.DIZ", "upper case");
  test::WriteBytes(dir / "twins" / "Desc.Txt", "mixed");
  test::WriteBytes(dir / "twins" / "desc.TXT", "mixed too");
  std::vector<FoundFile> found = FindFiles("C:\\TWINS\\*.*");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].name, "DESC.TXT");
  EXPECT_EQ(found[0].size, 5);  // "Desc.Txt" comes first in byte order
  EXPECT_EQ(found[1].name, "FILE_ID.DIZ");
  EXPECT_EQ(found[1].size, 10);
  std::vector<FoundName> names = FindFileNames("C:\\TWINS\\*.*").found;
  ASSERT_EQ(names.size(), 2u);
  // The host name keeps the case on disk, so it shows which twin was chosen: with no
  // all-upper-case one, "Desc.Txt" comes before "desc.TXT" in byte order.
  EXPECT_EQ(names[0].hostName, "Desc.Txt");
  EXPECT_EQ(names[1].hostName, "FILE_ID.DIZ");
}

TEST_F(FindFilesTest, LinksAreSeenAsWhatTheyNameAndATwinThatIsNoFileHidesTheName) {
  fs::create_symlink("PKZ204G.ZIP", dir / "area" / "LINKED.ZIP");
  fs::create_symlink("gone.zip", dir / "area" / "DANGLING.ZIP");
  fs::create_symlink("subdir", dir / "area" / "DIRLINK.ZIP");
  // A link to a file counts as a file, while a link to a directory or to nothing is left out.
  EXPECT_EQ(NamesFound("C:\\AREA\\*.ZIP"), Names({"LINKED.ZIP", "PKZ204G.ZIP"}));
  fs::create_directories(dir / "twins" / "SAME.ZIP");
  test::WriteBytes(dir / "twins" / "same.zip", "a file beside a directory of its name");
  // The upper-case twin is chosen first and turns out to be a directory. The search does not fall
  // back on same.zip, so the name is not found at all.
  EXPECT_EQ(NamesFound("C:\\TWINS\\*.*"), Names{});
}

TEST_F(FindFilesTest, TheNameSearchTellsTheHiddenFilesOfItsDirectory) {
  fs::create_directories(dir / "twins" / "SAME.ZIP");
  for (const char* name : {"same.zip", "file_id.diz", "FILE_ID.DIZ", "Desc.Txt", "desc.TXT", "Long Name.Txt",
                           ".FILES.zetfl-1-0.LST"})
    test::WriteBytes(dir / "twins" / name, name);
  fs::create_symlink("gone.zip", dir / "twins" / "dangling link.zip");
  fs::create_symlink("Desc.Txt", dir / "twins" / "linked name.txt");
  // Hidden are files that no DOS name reaches: long names, the losing twins, and same.zip behind
  // its directory. The link to a file counts, but the dangling link and the name starting with a
  // point are not told.
  EXPECT_EQ(FindFileNames("C:\\TWINS\\*.*").hidden,
            Names({"Long Name.Txt", "desc.TXT", "file_id.diz", "linked name.txt", "same.zip"}));
  for (const char* where : {"AREA", "TWINS"})
    for (const char* wanted : {"*.*", "*.ZIP", "NONE"}) {
      std::string pattern = std::string("C:\\") + where + "\\" + wanted;
      // The hidden files do not depend on the pattern, even when it matches nothing, and must
      // equal what HiddenFiles gives for the directory.
      EXPECT_EQ(FindFileNames(pattern).hidden, HiddenFiles(std::string("C:\\") + where)) << pattern;
    }
}

// Z: stands for the host's root only where no drive maps it: a link counts
// as out of the drives unless a drive the environment maps holds its target.
TEST_F(FindFilesTest, LinksOutOfTheMappedDrivesAreNotShownButTold) {
  test::TempDir outside;
  test::WriteBytes(outside / "secret", "not the board's");
  fs::create_directories(dir / "links");
  fs::create_symlink(outside / "secret", dir / "links" / "OUT.ZIP");
  fs::create_symlink(outside / "secret", dir / "links" / "long link.zip");
  fs::create_symlink(dir / "area" / "PKZ204G.ZIP", dir / "links" / "IN.ZIP");
  fs::create_symlink("../area/../../" + outside.path().filename().string() + "/secret", dir / "links" / "CLIMB.ZIP");
  struct Case {
    const char* driveZ;
    Names found, outside;
  } cases[] = {
      {"", {"IN.ZIP"}, {"CLIMB.ZIP", "OUT.ZIP"}},
      {"/", {"CLIMB.ZIP", "IN.ZIP", "OUT.ZIP"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("ZETFL_DRIVE_Z=") + c.driveZ);
    SetEnvironment("ZETFL_DRIVE_Z", c.driveZ);
    EXPECT_EQ(NamesFound("C:\\LINKS\\*.*"), c.found);
    NameSearch search = FindFileNames("C:\\LINKS\\*.*");
    EXPECT_EQ(search.outside, c.outside);
    EXPECT_EQ(search.hidden, Names{"long link.zip"});
    EXPECT_EQ(StatFile("C:\\LINKS\\OUT.ZIP").error, c.outside.empty() ? 0 : 2);
    EXPECT_EQ(StatFile("c:\\links\\climb.zip").error, c.outside.empty() ? 0 : 2);
  }
  SetEnvironment("ZETFL_DRIVE_Z", "");
}

TEST_F(FindFilesTest, RelativePatternSearchesTheCurrentDirectory) {
  fs::path previous = fs::current_path();
  fs::current_path(dir / "area");
  EXPECT_EQ(NamesFound("*.ZIP"), Names({"PKZ204G.ZIP"}));
  // The current directory belongs to the whole process and TearDown does not restore it, so it is
  // put back here before the fixture's directory goes.
  fs::current_path(previous);
}

// A directory that cannot be read shows nothing, and is no missing one: a
// file in it is not "not found". Once it reads again its names are back.
TEST_F(FindFilesTest, ADirectoryThatCannotBeReadIsNoMissingDirectory) {
  test::UsingFaultyFiles files;
  const std::string area = (dir / "area").string();
  test::fileFaults.directoryReadError = [&](const std::string& hostDir) { return hostDir == area ? EIO : 0; };
  EXPECT_EQ(NamesFound("C:\\AREA\\*.*"), Names{});
  EXPECT_FALSE(DirectoryReadable("C:\\AREA\\"));
  EXPECT_EQ(StatFile("C:\\AREA\\ARJ250A.EXE").error, 5);
  test::fileFaults.directoryReadError = {};
  EXPECT_EQ(StatFile("C:\\AREA\\ARJ250A.EXE").error, 0);
  EXPECT_EQ(NamesFound("C:\\AREA\\*.ZIP"), Names{"PKZ204G.ZIP"});
}

}  // namespace
}  // namespace zet
