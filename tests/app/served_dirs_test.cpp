// --served-dirs: the nginx locations for the file links of the [HTMLLIST]
// sections. Served by a real nginx, every link of the sample site answers and
// nothing else of the board does; the locations follow the sections as
// HTMLLIST reads them, and what nginx cannot serve is said.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "archive/archive_fixture.h"
#include "boardfixture/board_fixture.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

/// Every link and image of the site's pages, as paths on its server.
std::set<std::string> SiteLinks(const fs::path& site) {
  static const std::regex kLink(R"((?:HREF|SRC)="?([^" >]+))");
  std::set<std::string> links;
  for (const fs::directory_entry& page : fs::directory_iterator(site)) {
    if (page.path().extension() != ".htm" && page.path().extension() != ".HTM") continue;
    std::string html = ReadBytes(page.path());
    for (std::sregex_iterator m(html.begin(), html.end(), kLink), end; m != end; ++m) {
      std::string link = (*m)[1];
      links.insert(link.starts_with('/') ? link : "/" + link);  // the pages lie at the root
    }
  }
  return links;
}

TEST(ServedDirs, NginxServesEveryLinkOfTheSampleSiteAndNothingElseOfTheBoard) {
  test::TempDir root;
  fs::path c = root / "c", work = c / "TRIBBS";  // run from the board's own directory
  fs::path source(ZET_SOURCE_DIR);
  fixture::BuildBoard(ReadBytes(source / "samples/board/board.txt"), {{'C', c}});
  fs::create_directories(c / "WWW");
  fs::copy_file(source / "samples/ZETFL.CFG", work / "ZETFL.CFG");
  for (const fs::directory_entry& icon : fs::directory_iterator(source / "samples/html"))
    fs::copy_file(icon.path(), work / icon.path().filename());
  test::WriteBytes(c / "FILES/ARCHIVE/SUB/INNER.ZIP", "below an area's directory");
  test::WriteBytes(c / "NOTES.TXT", "outside every area");
  test::Environment drives = {{"ZETFL_DRIVE_C", c.string()}};
  test::RunResult site = test::RunBuilt("zetfl", {"HTMLLIST", "ZETFL.CFG"}, work, drives);
  ASSERT_EQ(site.code, 0) << site.output;

  test::RunResult snippet = test::RunBuiltApart("zetfl", {"--served-dirs", "ZETFL.CFG"}, work, drives);
  ASSERT_EQ(snippet.code, 0) << snippet.errors;
  EXPECT_EQ(snippet.errors, "");
  test::WriteBytes(root / "served.conf", snippet.output);

  std::set<std::string> links = SiteLinks(c / "WWW");
  const std::vector<std::string> hidden = {
      "/files/TRIBBS/MWORK/USERS.DAT", "/files/TRIBBS/MWORK/FAREA.DAT", "/files/TRIBBS/MWORK/USERS.SPF",
      "/files/TRIBBS/SYSDAT1.DAT", "/files/TRIBBS/NODE1/TRIBBS.SYS", "/files/TRIBBS/ZETFL.CFG",
      "/files/TRIBBS/ZETERROR.LOG", "/files/FILES/PRIVATE/BBSBACK.ARJ", "/files/FILES/ARCHIVE/SUB/INNER.ZIP",
      "/files/NOTES.TXT", "/files/FILES/ARCHIVE/../../TRIBBS/MWORK/USERS.DAT",
      "/files/FILES/ARCHIVE/..%2F..%2FTRIBBS%2FMWORK%2FUSERS.DAT", "/TRIBBS/MWORK/USERS.DAT"};
  std::vector<std::string> args = {(source / "tests/app/nginx_fetch.py").string(), (root / "nginx").string(),
                                   (c / "WWW").string(), (root / "served.conf").string()};
  args.insert(args.end(), links.begin(), links.end());
  args.insert(args.end(), hidden.begin(), hidden.end());
  fs::create_directories(root / "nginx");
  test::Ran fetched = test::RunCaptured("python3", args);
  ASSERT_EQ(fetched.end.exitCode, 0) << fetched.output;

  std::set<std::string> answers;
  for (const std::string& line : test::SplitLines(fetched.output, "\n")) answers.insert(line);
  int fileLinks = 0;
  for (const std::string& link : links) {
    EXPECT_TRUE(answers.contains("200 " + link)) << link << "\n" << fetched.output;
    fileLinks += link.starts_with("/files/") ? 1 : 0;
  }
  EXPECT_GE(fileLinks, 30) << "the sample board's files on disk";
  for (const std::string& path : hidden) EXPECT_TRUE(answers.contains("404 " + path)) << path << "\n" << fetched.output;
}

class ServedDirsOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::BuildBoard(R"(area Public
  path C:\PUB\
  list C:\PUB\FILES.LST
  extra C:\PUB\MORE\
  extra D:\ELSE\
area Secret
  path C:\PUB\SECRET\
  list C:\PUB\SECRET\FILES.LST
  private
area Priced
  path C:\COST$\
  list NONE
area Twin
  path D:\PUB\
  list NONE
area Odd (1)
  path C:\A(1)^\
  list NONE
)",
                        {{'C', C()}, {'D', root_ / "d"}});
    fs::remove_all(root_ / "d/ELSE");
    fs::create_directories(work());
  }
  fs::path C() const { return root_ / "c"; }
  fs::path work() const { return root_ / "work"; }
  std::vector<fs::path> WorkFiles() const { return {fs::directory_iterator(work()), {}}; }
  std::string Location(const std::string& url, const std::string& host) const {
    return "location ~ \"^" + url + "([^/]+)$\" { alias \"" + host + "$1\"; }\n";
  }
  test::TempDir root_;
};

TEST_F(ServedDirsOutput, TheSectionsAsHtmlListReadsThem) {
  const std::string head = "[INIT]\nPATH=C:\\TRIBBS\\\n[HTMLLIST]\nINDEX=C:\\WWW\\\n";
  std::string pub = Location("/files/PUB/", C() / "PUB/") + Location("/files/PUB/MORE/", C() / "PUB/MORE/");
  struct Case {
    std::string name, config;
    int code;
    std::vector<std::string> told, notTold;
  };
  const std::vector<Case> cases = {
      {"an area's existing directories", head + "FORSYSOP=Y\nPATH2FIL=/files/\nAREA=1\n", 0,
       {"# area 1: Public\n" + pub}, {"ELSE", "No section"}},
      {"a private area only with PRIVATE=Y", head + "PRIVATE=Y\nFORSYSOP=Y\nPATH2FIL=/files/\nAREA=2\n", 0,
       {"# area 2: Secret (private: this site is the sysop's own)\n" +
        Location("/files/PUB/SECRET/", C() / "PUB/SECRET/")},
       {}},
      {"no private area without it", head + "FORSYSOP=Y\nPATH2FIL=/files/\nAREA=2\n", 0,
       {"# No section links files under a PATH2FIL.\n"}, {"location ~"}},
      {"file:// links without PATH2FIL", head + "FORSYSOP=Y\nAREA=1\n", 0,
       {"# FORSYSOP without PATH2FIL links file:// URLs, which no server serves.\n"}, {"location ~"}},
      {"no links without FORSYSOP", head + "PATH2FIL=/files/\nAREA=1\n", 0, {"# No section links"}, {"location ~"}},
      {"FORSYSOP and PATH2FIL are the section's own",
       head + "FORSYSOP=Y\nPATH2FIL=/files/\n[HTMLLIST]\nINDEX=C:\\WWW2\\\nAREA=1\n", 0, {"# No section links"},
       {"location ~"}},
      {"an AREA line before the site is opened", "[INIT]\nPATH=C:\\TRIBBS\\\n[HTMLLIST]\nFORSYSOP=Y\nPATH2FIL=/files/\nAREA=1\n",
       0, {"# No section links"}, {"location ~"}},
      {"the path of a whole URL", head + "FORSYSOP=Y\nPATH2FIL=HTTP://FILES.EXAMPLE/DL/\nAREA=1\n", 0,
       {Location("/dl/PUB/", C() / "PUB/")}, {}},
      {"regex characters quoted", head + "FORSYSOP=Y\nPATH2FIL=/files/\nAREA=5\n", 0,
       {Location("/files/A\\(1\\)\\^/", C() / "A(1)^/")}, {}},
      {"a host path nginx cannot name", head + "FORSYSOP=Y\nPATH2FIL=/files/\nAREA=3\n", 1,
       {"# C:\\COST$\\ (" + (C() / "COST$/").string() + "): nginx cannot name this directory: not served\n"},
       {"location ~"}},
      {"two directories under one URL", head + "FORSYSOP=Y\nPATH2FIL=/files/\nAREA=1\nAREA=4\n", 1,
       {pub + "# area 4: Twin\n# D:\\PUB\\ (" + (root_ / "d/PUB/").string() + ") is linked under /files/PUB/ as " +
        (C() / "PUB/").string() + " is: not served\n"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteBytes(work() / "ZETFL.CFG", c.config);
    test::RunResult r = test::RunBuiltApart("zetfl", {"--served-dirs"}, work(),
                                            {{"ZETFL_DRIVE_C", C().string()}, {"ZETFL_DRIVE_D", (root_ / "d").string()}});
    EXPECT_EQ(r.code, c.code) << r.output << r.errors;
    EXPECT_TRUE(r.output.starts_with("# nginx locations for the file links of the [HTMLLIST] sections of ZETFL.CFG:\n"))
        << r.output;
    for (const std::string& told : c.told) EXPECT_NE(r.output.find(told), std::string::npos) << told << "\n" << r.output;
    for (const std::string& absent : c.notTold) EXPECT_EQ(r.output.find(absent), std::string::npos) << absent;
    EXPECT_EQ(r.errors.empty(), c.code == 0) << r.errors;
    EXPECT_EQ(WorkFiles(), std::vector<fs::path>{work() / "ZETFL.CFG"}) << "nothing written";
  }
}

TEST_F(ServedDirsOutput, WhatCannotBeReadOrIsNotThisEditionsSays) {
  test::RunResult missing = test::RunBuiltApart("zetfl", {"--served-dirs", "NONE.CFG"}, work());
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.output, "");
  EXPECT_NE(missing.errors.find("zetfl: --served-dirs NONE.CFG: "), std::string::npos) << missing.errors;
  EXPECT_NE(missing.errors.find((work() / "NONE.CFG").string()), std::string::npos) << missing.errors;

  test::WriteBytes(work() / "ZETFL.CFG", "[INIT]\nPATH=C:\\NOBOARD\\\n");
  test::RunResult noBoard = test::RunBuiltApart("zetfl", {"--served-dirs"}, work(), {{"ZETFL_DRIVE_C", C().string()}});
  EXPECT_EQ(noBoard.code, 1);
  EXPECT_NE(noBoard.errors.find("NOBOARD"), std::string::npos) << noBoard.errors;

  test::RunResult compact = test::RunBuiltApart("zetfile", {"--served-dirs"}, work());
  EXPECT_EQ(compact.code, 1);
  EXPECT_EQ(compact.errors, "zetfile: unknown option --served-dirs; zetfile --help lists the options\n");
  EXPECT_EQ(WorkFiles(), std::vector<fs::path>{work() / "ZETFL.CFG"}) << "nothing written";
}

}  // namespace
}  // namespace zet
