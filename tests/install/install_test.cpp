// `cmake --install` into a fresh prefix, then the installed zetfl, started
// through a symbolic link from elsewhere, packs its list with its own zetcmd
// and front-ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "archive/archive_fixture.h"
#include "boardfixture/board_fixture.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

// One install serves the whole suite: the suite set-up runs it once and SetUp checks its outcome
// before each test. The tests only look things up under the prefix themselves; the board, the
// configuration and the lists go into a TempDir of the test's own.
class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = new test::TempDir;
    // The outcome is kept here and judged in SetUp, so a failed install is reported by each test
    // together with cmake's output.
    installed_ = test::RunCaptured("cmake", {"--install", ZET_BUILD_DIR, "--prefix", prefix_->path().string()});
  }
  static void TearDownTestSuite() {
    delete prefix_;
    prefix_ = nullptr;
  }
  // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on to examine
  // a prefix that was only partly filled.
  void SetUp() override { ASSERT_EQ(installed_.end.exitCode, 0) << installed_.output; }
  static fs::path Prefix(const std::string& relative) { return prefix_->path() / relative; }

  static test::TempDir* prefix_;
  static test::Ran installed_;
};
test::TempDir* Installed::prefix_ = nullptr;
test::Ran Installed::installed_;

TEST_F(Installed, ProgramsFrontEndsManPagesAndSamplesGoWhereTheyBelong) {
  for (const char* program : {"zetfl", "zetfile", "zetcmd", "screenview", "zetboard"})
    EXPECT_TRUE(IsExecutableFile(Prefix(std::string("bin/") + program).string())) << program;
  for (const char* frontEnd : {"PKZIP.EXE", "PKUNZIP.EXE", "ARJ.EXE", "LHA.EXE", "RAR.EXE"})
    EXPECT_TRUE(IsExecutableFile(Prefix(std::string("lib/zetfl/frontends/") + frontEnd).string())) << frontEnd;
  EXPECT_EQ(ReadBytes(Prefix("share/zetfl/samples/ZETFL.CFG")), ReadBytes(fs::path(ZET_SOURCE_DIR) / "samples/ZETFL.CFG"));
  EXPECT_TRUE(fs::exists(Prefix("share/zetfl/samples/board/board.txt")));
  EXPECT_FALSE(fs::exists(Prefix("bin/frontends"))) << "front-ends belong under lib/";
  for (const char* page : {"man1/zetfl.1", "man1/zetfile.1", "man1/zetcmd.1", "man1/screenview.1", "man1/zetboard.1", "man5/zetfl.cfg.5"})
    EXPECT_TRUE(fs::exists(Prefix(std::string("share/man/") + page))) << page;
}

TEST_F(Installed, MasterListPackedThroughALinkToTheInstalledProgram) {
  test::TempDir root;
  fixture::BuildBoard(ReadBytes(fs::path(ZET_SOURCE_DIR) / "samples/board/board.txt"), {{'C', root / "c"}});
  fs::create_directories(root / "work");
  fs::create_directories(root / "links");
  fs::create_directories(root / "c/LISTS");
  // The links directory holds nothing but this link. A search beside the path the program was
  // started by would find neither zetcmd nor lib/, so the link has to be followed to the real
  // bin/.
  fs::create_symlink(Prefix("bin/zetfl"), root / "links/zetfl");
  // Two MKLIST sections make one run pack with two different front-ends, ZIP and ARJ.
  test::WriteBytes(root / "work/ZETFL.CFG",
                   "[INIT]\r\nBBS=Installed\r\nPATH=C:\\TRIBBS\\\r\n"
                   "[MKLIST]\r\nLISTFILE=C:\\LISTS\\ALLFILES.TXT\r\nAREA=*\r\nARCCMD=ZIP\r\n"
                   "[MKLIST]\r\nLISTFILE=C:\\LISTS\\ALLARJ.TXT\r\nAREA=*\r\nARCCMD=ARJ\r\n");

  // Nothing of the build tree on PATH, no COMSPEC: zetcmd and the front-ends
  // can only come from the installed layout.
  test::RunResult r = test::RunBuilt((root / "links/zetfl").string(), {"MKLIST"}, root / "work",
                                     {{"ZETFL_DRIVE_C", (root / "c").string()}, {"COMSPEC", ""},
                                      {"PATH", "/usr/bin:/bin"}});
  ASSERT_EQ(r.code, 0) << r.output;
  // The exit code is not the only evidence asked for: a packer that was not found would also show
  // in the log.
  std::string log = ReadBytes(root / "work/ZETERROR.LOG");
  EXPECT_EQ(log.find("not found in path"), std::string::npos) << log;
  // With -p, unzip writes the bare contents of the member, so its output can be compared byte for
  // byte with the list that stays on disk beside the archive.
  EXPECT_EQ(test::RunCaptured("unzip", {"-p", (root / "c/LISTS/ALLFILES.ZIP").string(), "ALLFILES.TXT"}).output,
            ReadBytes(root / "c/LISTS/ALLFILES.TXT"));
  // The ARJ archive is checked by its listing alone: the member's name must appear, while its
  // contents are not compared.
  test::Ran listing = test::RunCaptured("arj", {"l", (root / "c/LISTS/ALLARJ.ARJ").string()});
  EXPECT_NE(listing.output.find("ALLARJ.TXT"), std::string::npos) << listing.output;
}

}  // namespace
}  // namespace zet
