// FORSYSOP links of a board moved from DOS (upper-case host names), served
// by a real web server on a case-sensitive file system: every one answers.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/archive_fixture.h"
#include "boardfixture/board_fixture.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

TEST(SysopLinksServed, EveryLinkOfAnUpperCaseBoardAnswers200) {
  test::TempDir root;
  fixture::BuildBoard(test::ReadBytes(fs::path(ZET_SOURCE_DIR) / "samples/board/board.txt"), {{'C', root / "c"}});
  fs::create_directories(root / "c/WWW");
  fs::create_directories(root / "work");
  test::WriteBytes(root / "work/ZETFL.CFG",
                   "[INIT]\r\nBBS=Served\r\nPATH=C:\\TRIBBS\\\r\n"
                   "[HTMLLIST]\r\nINDEX=C:\\WWW\\\r\nFORSYSOP=Y\r\nPATH2FIL=/files/\r\nAREA=*\r\n");
  test::RunResult r = test::RunBuilt("zetfl", {"HTMLLIST"}, root / "work", {{"ZETFL_DRIVE_C", (root / "c").string()}});
  ASSERT_EQ(r.code, 0) << r.output;

  // The web server serves drive C:'s host directory at /files/.
  fs::create_directories(root / "served");
  fs::create_directory_symlink(root / "c", root / "served/files");
  std::vector<std::string> args = {(fs::path(ZET_SOURCE_DIR) / "tests/html/fetch_links.py").string(),
                                   (root / "served").string(), "/files/"};
  for (const fs::directory_entry& page : fs::directory_iterator(root / "c/WWW"))
    if (page.path().filename().string().starts_with("farea")) args.push_back(page.path().string());
  test::Ran fetched = test::RunCaptured("python3", args);
  ASSERT_EQ(fetched.end.exitCode, 0) << fetched.output;

  std::vector<std::string> answers = test::SplitLines(fetched.output, "\n");
  EXPECT_GE(answers.size(), 30u) << "the sample board's files on disk";
  for (const std::string& answer : answers) EXPECT_TRUE(answer.starts_with("200 /files/")) << answer;
}

}  // namespace
}  // namespace zet
