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
  EXPECT_EQ(ReadBytes(Prefix("share/doc/zetfl/zetboard.md")), ReadBytes(fs::path(ZET_SOURCE_DIR) / "tools/boardfixture/README.md"))
      << "the description format zetboard(1) names";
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

// The crontab line of zetfl(1), run as cron runs it: by /bin/sh with cron's
// own PATH and nothing else of the environment, the installed prefix in
// place of /usr/local and a copy of the sample board in place of /srv/bbs.
TEST_F(Installed, TheManPagesCrontabLineRunsWithCronsPath) {
  fs::path source(ZET_SOURCE_DIR);
  std::string page = ReadBytes(source / "docs/zetfl.1.scd");
  const std::string schedule = "\n15 4 * * * ";
  std::size_t at = page.find(schedule);
  ASSERT_NE(at, std::string::npos) << "the crontab line";
  at += schedule.size();
  std::string command = page.substr(at, page.find('\n', at) - at);

  test::TempDir bbs;
  fixture::BuildBoard(ReadBytes(source / "samples/board/board.txt"), {{'C', bbs / "c"}});
  for (const char* directory : {"work", "c/LISTS", "c/WWW", "c/TRIBBS/DISPLAY"}) fs::create_directories(bbs / directory);
  fs::copy_file(source / "samples/ZETFL.CFG", bbs / "work/ZETFL.CFG");
  for (const char* name : {"WELCOME.TXT", "ALLFILES.DIZ", "COMMENT.TXT"})
    fs::copy_file(source / "samples" / name, bbs / "c/LISTS" / name);
  for (const fs::directory_entry& icon : fs::directory_iterator(source / "samples/html"))
    fs::copy_file(icon.path(), bbs / "work" / icon.path().filename());
  for (auto [from, to] : {std::pair<std::string, std::string>{"/usr/local", prefix_->path().string()},
                          {"/srv/bbs", bbs.path().string()}})
    for (std::size_t p; (p = command.find(from)) != std::string::npos;) command.replace(p, from.size(), to);

  test::Ran cron = test::RunCaptured("/usr/bin/env", {"-i", "PATH=/usr/bin:/bin", "SHELL=/bin/sh",
                                                       "HOME=" + bbs.path().string(), "/bin/sh", "-c", command});
  EXPECT_EQ(cron.end.exitCode, 0) << command << "\n" << cron.output;
  EXPECT_EQ(cron.output, "") << "a clean night mails nothing";
  EXPECT_TRUE(fs::exists(bbs / "c/LISTS/ALLFILES.ZIP"));
  EXPECT_NE(ReadBytes(bbs / "work/ZETERROR.LOG").find("Successfull"), std::string::npos);
}

}  // namespace
}  // namespace zet
