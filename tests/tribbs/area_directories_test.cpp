// An area's directories and the search of a listed name through them.
#include "tribbs/area_directories.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/environment.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

std::set<std::string> present, unreadable;
int probes = 0;
FileFacts IsPresent(std::string_view location) {
  ++probes;
  std::string at(location);
  return FileFacts{present.count(at) > 0 ? 0 : unreadable.count(at) > 0 ? 5 : 2, 0, {}};
}

// Fills the slots in order from 0, empty strings included, so `extra` must not have more entries
// than ExtraDir has slots.
CurrentArea AreaWith(std::string path, std::vector<std::string> extra) {
  CurrentArea area;
  area.Path = std::move(path);
  for (std::size_t i = 0; i < extra.size(); ++i) area.ExtraDir[i] = extra[i];
  return area;
}

TEST(AreaDirectoriesTest, PathThenExtraDirectoriesWithoutBlanksOrEmptySlots) {
  // The explicit length of 15 keeps the NUL at the end, which the literal alone would lose in the
  // conversion. Both that NUL and the blank before ONE must be gone from the result.
  CurrentArea area = AreaWith(std::string("C:\\FILES\\ ONE\\\0", 15), {"", "D:\\CD\\", "", "E:\\LAST"});
  EXPECT_EQ(AreaDirectories(area), (std::vector<std::string>{"C:\\FILES\\ONE\\", "D:\\CD\\", "E:\\LAST"}));
  // A path of blanks alone yields no directory, not an empty one.
  EXPECT_EQ(AreaDirectories(AreaWith("  ", {})), std::vector<std::string>{});
  // The backslash is added only where the directory lacks one, so both spellings give the same
  // location.
  EXPECT_EQ(InDirectory("C:\\FILES\\", "A.ZIP"), "C:\\FILES\\A.ZIP");
  EXPECT_EQ(InDirectory("C:\\FILES", "A.ZIP"), "C:\\FILES\\A.ZIP");
}

// A directory that cannot be read (error 5) is passed over, and named only
// when the file is found nowhere else: it may lie there.
TEST(AreaDirectoriesTest, TheLastDirectoryHoldingTheNameWins) {
  CurrentArea area = AreaWith("C:\\FILES\\", {"D:\\CD\\", "E:\\MORE\\"});
  struct Case {
    std::set<std::string> files;
    std::optional<std::string> found;
    int probes;  ///< directories looked at: none after the one that holds it
    std::set<std::string> unreadable = {};
    int error = 0;
  } cases[] = {
      {{}, std::nullopt, 3},
      {{"C:\\FILES\\A.ZIP"}, "C:\\FILES\\A.ZIP", 3},
      {{"C:\\FILES\\A.ZIP", "D:\\CD\\A.ZIP"}, "D:\\CD\\A.ZIP", 2},
      {{"C:\\FILES\\A.ZIP", "E:\\MORE\\A.ZIP", "D:\\CD\\A.ZIP"}, "E:\\MORE\\A.ZIP", 1},
      {{"D:\\CD\\A.ZIP", "C:\\FILES\\B.ZIP"}, "D:\\CD\\A.ZIP", 2},
      {{"C:\\FILES\\A.ZIP"}, "C:\\FILES\\A.ZIP", 3, {"E:\\MORE\\A.ZIP"}},
      {{}, "D:\\CD\\A.ZIP", 3, {"D:\\CD\\A.ZIP", "C:\\FILES\\A.ZIP"}, 5},
  };
  for (const Case& c : cases) {
    present = c.files;
    unreadable = c.unreadable;
    probes = 0;
    std::optional<FoundInArea> found = FindInAreaDirectories(AreaDirectories(area), "A.ZIP", IsPresent);
    EXPECT_EQ(found ? std::optional(found->location) : std::nullopt, c.found);
    EXPECT_EQ(found ? found->facts.error : 0, c.error);
    EXPECT_EQ(probes, c.probes);
  }
  unreadable.clear();
}

// The same rule on listings already in memory. Names are keyed in upper case with the host's
// spelling as the value, so looking up a.zip finds A.ZIP and returns a.Zip, joined once to the DOS
// directory and once to the host directory.
TEST(AreaDirectoriesTest, AreaFilesGiveTheLastDirectoryHoldingTheName) {
  using Names = std::unordered_map<std::string, std::string>;
  struct Case {
    std::vector<Names> names;  ///< of C:\FILES\, D:\CD\ and E:\MORE
    std::optional<AreaFile> found;
  } cases[] = {
      {{{}, {}, {}}, std::nullopt},
      {{{{"A.ZIP", "a.Zip"}}, {}, {}}, AreaFile{"C:\\files\\a.Zip", "/c/files/a.Zip"}},
      {{{{"A.ZIP", "a.Zip"}}, {{"A.ZIP", "A.ZIP"}}, {}}, AreaFile{"D:\\CD\\A.ZIP", "/d/CD/A.ZIP"}},
      {{{{"A.ZIP", "a.Zip"}}, {{"A.ZIP", "A.ZIP"}}, {{"A.ZIP", "a.zip"}}},
       AreaFile{"E:\\more\\a.zip", "/e/more/a.zip"}},
      {{{{"B.ZIP", "B.ZIP"}}, {{"A.ZIP", "A.ZIP"}}, {}}, AreaFile{"D:\\CD\\A.ZIP", "/d/CD/A.ZIP"}},
  };
  for (const Case& c : cases) {
    // Parallel lists, one entry per directory: as the area names it, on the host, as the host
    // spells it, and the names inside. The results take their letter case from the third, as in
    // C:\files\a.Zip.
    AreaFiles files{{"C:\\FILES\\", "D:\\CD\\", "E:\\MORE"},
                    {"/c/files", "/d/CD", "/e/more"},
                    {"C:\\files\\", "D:\\CD\\", "E:\\more"},
                    c.names};
    EXPECT_EQ(FindInAreaFiles(files, "a.zip"), c.found) << "the name as listed, found in any case";
  }
}

TEST(AreaDirectoriesTest, EachDirectoryIsReadOnceForItsPlainFilesAsTheHostSpellsThem) {
  test::TempDir dir;
  SetEnvironment("ZETFL_DRIVE_C", dir.path().string());
  // A directory with an archive's name, which must not turn up among the plain files.
  fs::create_directories(dir / "files" / "SUB.ZIP");
  test::WriteBytes(dir / "files" / "one.zip", "1");
  fs::create_directories(dir / "MORE");
  test::WriteBytes(dir / "MORE" / "TWO.ZIP", "2");
  // The directory that doesn't exist keeps its place with an empty spelling and no names, so that
  // one index fits all the lists.
  AreaFiles files = ReadAreaFiles(AreaWith("C:\\FILES\\", {"C:\\NOWHERE\\", "C:\\MORE"}));
  std::optional<AreaFile> one = FindInAreaFiles(files, "ONE.ZIP");
  // Done before the checks, because a failing ASSERT returns at once and would skip a reset placed
  // after it.
  SetEnvironment("ZETFL_DRIVE_C", "");
  using Names = std::unordered_map<std::string, std::string>;
  EXPECT_EQ(files.directories, (std::vector<std::string>{"C:\\FILES\\", "C:\\NOWHERE\\", "C:\\MORE"}));
  EXPECT_EQ(files.spellings, (std::vector<std::string>{"C:\\files\\", "", "C:\\MORE"}));
  EXPECT_EQ(files.names, (std::vector<Names>{{{"ONE.ZIP", "one.zip"}}, {}, {{"TWO.ZIP", "TWO.ZIP"}}}));
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(*one, (AreaFile{"C:\\files\\one.zip", (dir / "files" / "one.zip").string()}));
}

}  // namespace
}  // namespace zet
