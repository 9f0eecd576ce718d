// "archives real": the board's ZIP and ARJ files are archives the real
// archivers test, of the sizes and dates the description gives, holding the
// FILE_ID.DIZ it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/archive_fixture.h"
#include "boardfixture/board_fixture.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using fixture::BuildBoard;
using test::ReadBytes;
using test::RunCaptured;

constexpr const char* kArchives = R"(archives real
area Files
  path C:\FILES\
  list C:\FILES\FILES.LST
  file DIZ.ZIP 5000 02-01-96 With a description
    diz DIZ 1.0 - the first archive
    diz   indented second line
  file PLAIN.ZIP 120 03-04-97 Barely more than its headers
  file OTHER.ARJ 3000 today-1 An ARJ archive
    diz OTHER for ARJ
  file SHRUNK.ARJ 9000 05-06-98 Smaller on disk than listed
    disk 400 -
  file TOOL.EXE 100 01-01-97 Not an archive kind
  stray upload.zip 4000 today
    diz An upload waiting to be listed
)";

TEST(FixtureArchives, ArchiversTestThemAtTheirSizesWithTheirDescriptions) {
  test::TempDir dir;
  BuildBoard(kArchives, {{'C', dir.path()}});
  struct Expect {
    const char* file;
    std::uintmax_t size;
    std::string diz;  ///< empty: no FILE_ID.DIZ
  };
  for (const Expect& e : std::vector<Expect>{
           {"DIZ.ZIP", 5000, "DIZ 1.0 - the first archive\r\n  indented second line\r\n"},
           {"PLAIN.ZIP", 120, ""},
           {"OTHER.ARJ", 3000, "OTHER for ARJ\r\n"},
           {"SHRUNK.ARJ", 400, ""},
           {"upload.zip", 4000, "An upload waiting to be listed\r\n"}}) {
    SCOPED_TRACE(e.file);
    fs::path archive = dir / "FILES" / e.file;
    EXPECT_EQ(fs::file_size(archive), e.size);
    bool zip = std::string(e.file).ends_with("zip") || std::string(e.file).ends_with("ZIP");
    test::Ran tested = zip ? RunCaptured("unzip", {"-t", archive.string()}) : RunCaptured("arj", {"t", archive.string()});
    EXPECT_EQ(tested.end.exitCode, 0) << tested.output;
    fs::path out = dir / "out" / e.file;
    fs::create_directories(out);
    test::Ran unpacked = zip ? RunCaptured("unzip", {"-q", archive.string(), "-d", out.string()})
                             : RunCaptured("arj", {"x", "-y", archive.string(), out.string() + "/"});
    ASSERT_EQ(unpacked.end.exitCode, 0) << unpacked.output;
    if (e.diz.empty()) EXPECT_FALSE(fs::exists(out / "FILE_ID.DIZ"));
    else EXPECT_EQ(ReadBytes(out / "FILE_ID.DIZ"), e.diz);
  }
  EXPECT_EQ(ReadBytes(dir / "FILES/TOOL.EXE"), std::string(100, '\0'));
  std::string members = RunCaptured("unzip", {"-l", (dir / "FILES/DIZ.ZIP").string()}).output;
  EXPECT_NE(members.find("1996-02-01 12:00   FILE_ID.DIZ"), std::string::npos) << members;
}

TEST(FixtureArchives, WithoutTheKeywordEveryFileStaysZeros) {
  test::TempDir dir;
  std::string description = kArchives;
  description.erase(0, description.find('\n') + 1);
  std::string placeholders;
  for (const std::string& line : test::SplitLines(description, "\n"))
    if (line.find("diz ") == std::string::npos) placeholders += line + "\n";
  BuildBoard(placeholders, {{'C', dir.path()}});
  EXPECT_EQ(ReadBytes(dir / "FILES/DIZ.ZIP"), std::string(5000, '\0'));
  EXPECT_EQ(ReadBytes(dir / "FILES/OTHER.ARJ"), std::string(3000, '\0'));
}

TEST(FixtureArchives, MistakesNameTheirLine) {
  struct Case {
    const char* description;
    int line;
    const char* says;
  };
  for (const Case& c : std::vector<Case>{
           {"area A\n path C:\\A\\\n list C:\\A\\FILES.LST\n file A.ZIP 500 today x\n  diz text\n", 5,
            "diz lines need \"archives real\""},
           {"archives real\narea A\n path C:\\A\\\n list C:\\A\\FILES.LST\n file A.EXE 500 today x\n  diz text\n", 6,
            "only a ZIP or ARJ archive holds a FILE_ID.DIZ"},
           {"archives real\narea A\n path C:\\A\\\n list C:\\A\\FILES.LST\n file A.ZIP 107 today x\n", 5,
            "A.ZIP: 107 bytes cannot hold a real ZIP archive of these members; it needs 108"},
           {"archives real\narea A\n path C:\\A\\\n stray B.ARJ 60 today\n  diz text\n", 4,
            "B.ARJ: 60 bytes cannot hold a real ARJ archive"},
           {"archives maybe\n", 1, "archives is \"real\" or \"sparse\""},
           {"area A\n diz text\n", 2, "\"diz\" follows a \"file\" line"}}) {
    SCOPED_TRACE(c.description);
    test::TempDir dir;
    try {
      BuildBoard(c.description, {{'C', dir.path()}});
      ADD_FAILURE() << "built";
    } catch (const fixture::FixtureError& error) {
      EXPECT_EQ(error.line, c.line);
      EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace zet
