// HTMLLIST as an operator runs it: the site written from [HTMLLIST]
// sections, page by page against the layouts, and the INDEX directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "boardfixture/board_fixture.h"
#include "expected_site.h"
#include "platform/cp437.h"
#include "support/e2e.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

std::vector<SiteArea> TestSite() {
  SiteArea util{"Utilities & <Tools>", "C:\\FILES\\UTIL", {"C:\\FILES\\EMPTY\\", "C:\\FILES\\UTIL2\\"}};
  util.entries = {
      {"ARJ250A.EXE", 229376, "12-05-97", "ARJ 2.50a <new> & improved ╔═╗ Ç", {"Second line", "Third line"},
       Where::Path, "arc.gif"},
      {"README.TXT", 1024, "01-02-03", "Read me first", {}, Where::Path, "txt.gif"},
      {"EXTRA.ZIP", 5000, "06-30-98", "Only in an extra directory", {"of the area"}, Where::Extra, "arc.gif"},
      {"GONE.DOC", 77, "10-31-99", "Nowhere on disk; DOC is text and archive", {}, Where::Missing, "arc.gif"},
      {"SUNSET.GIF", 3000, "07-04-96", "A picture", {}, Where::Path, "img.gif"},
      {"SONG.MOD", 4000, "11-11-11", "A tune whose icon is missing", {}, Where::Path, ""},
      {"ODD.XYZ", 1, "02-29-00", "No class: the default icon", {}, Where::Path, "def.gif"},
  };
  SiteArea sysop{"Sysop only", "C:\\FILES\\SYSOP"};
  sysop.isPrivate = true;
  sysop.entries = {{"BACKUP.ARJ", 1800450, "01-17-99", "Nightly backup", {}, Where::Path, "arc.gif"}};
  SiteArea noList{"No list here", "C:\\FILES\\NOLIST"};
  noList.noList = true;
  SiteArea empty{"An empty list", "C:\\FILES\\EMPTY"};
  return {util, sysop, noList, empty};
}

// The board on disk and the expected pages both come from site_, so the two cannot drift apart. A
// test writes its configuration with Config, starts the program with Run, then compares pages and
// log lines.
class HtmlListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    site_ = TestSite();
    fixture::BuildBoard(SiteDescription(site_), {{'C', dir_ / "c"}});
  }
  // initExtra lands inside [INIT] because it stands before the sections; both strings must bring
  // their own line ends.
  void Config(const std::string& sections, const std::string& initExtra = "") {
    WriteBytes(dir_ / "ZETFL.CFG",
               "[INIT]\r\nBBS=The Test Board\r\nPATH=C:\\TRIBBS\\\r\n" + initExtra + sections);
  }
  // The configuration, files named without a path and ZETERROR.LOG lie in dir_, while drive C: is
  // mapped to dir_/c.
  RunResult Run(const std::vector<std::string>& words = {"HTMLLIST"}) {
    return RunBuilt("zetfl", words, dir_.path(), {{"ZETFL_DRIVE_C", (dir_ / "c").string()}});
  }
  fs::path C(const std::string& path) const { return dir_ / "c" / path; }
  // The whole line has to match, leading blanks included.
  bool Logged(const std::string& line) {
    std::vector<std::string> log = ReadCrLfLines(dir_ / "ZETERROR.LOG");
    return std::find(log.begin(), log.end(), line) != log.end();
  }

  TempDir dir_;
  std::vector<SiteArea> site_;
};

// The first section names everything a page can hold; the second, opened
// with LISTFILE, only links for the sysop.
const std::string kTwoSections =
    "[HTMLLIST]\r\n"
    "INDEX=\r\n"
    "FILE2ADD=LOGO.GIF\r\n"
    "INDEX=C:\\WWW\\\r\n"
    "FILE2ADD=RULES.TXT\r\n"
    "HEADER=HEAD.HTM\r\nFOOTER=FOOT.HTM\r\n"
    "BCKGIMG=BACK.GIF\r\nPATH2IMG=C:\\WWW\\\r\n"
    "IMGDEF=DEF.GIF\r\nIMGTXT=TXT.GIF\r\nIMGARC=ARC.GIF\r\nIMGIMG=IMG.GIF\r\nIMGMUS=NOSUCH.GIF\r\n"
    "TEXT=TXT,DOC\r\nARCHIVE=ZIP,ARJ,EXE,DOC\r\nIMAGE=GIF,JPG\r\nMUSIC=MOD,MID\r\n"
    "FORSYSOP=Yes\r\nPATH2FIL=/files/\r\nMAXDESC=2\r\n"
    "AREA=1-2\r\nAREA=3-*\r\n"
    "[HTMLLIST]\r\n"
    "LISTFILE=C:\\SITE2\\INDEX.HTM\r\n"
    "FORSYSOP=Y\r\n"
    "AREA=1\r\n";

// Each pass runs both sections once and compares every page they should give. The second pass
// differs only in NOCPRGHT=YES, which takes the two credit comments out of the index pages.
TEST_F(HtmlListTest, PagesOfTwoSectionsLineByLine) {
  for (bool credits : {true, false}) {
    SCOPED_TRACE(credits ? "credits" : "NOCPRGHT=YES");
    // Pages of the previous pass must not satisfy this one. The directories are then made again,
    // since the program does not create a missing site directory.
    fs::remove_all(C("WWW"));
    fs::remove_all(C("SITE2"));
    fs::create_directories(C("SITE2"));
    fs::create_directories(C("WWW"));
    // NOSUCH.GIF is left out on purpose: its setting ends up empty, and SONG.MOD gets a cell
    // without an icon name.
    for (std::string image : {"BACK.GIF", "DEF.GIF", "TXT.GIF", "ARC.GIF", "IMG.GIF", "LOGO.GIF"})
      WriteBytes(dir_ / image, "GIF89a " + image);
    WriteBytes(dir_ / "RULES.TXT", "rules\r\n");
    WriteBytes(dir_ / "HEAD.HTM", "<P>Welcome</P>\r\n<P>to the files</P>\r\n");
    WriteBytes(dir_ / "FOOT.HTM", "<P>Bye</P>\r\n");
    Config(kTwoSections, credits ? "" : "NOCPRGHT=YES\r\n");
    RunResult r = Run();
    ASSERT_EQ(r.code, 0) << r.output;

    SiteOptions first;
    first.credits = credits;
    first.background = "c|/www/back.gif";
    first.path2img = "c|/www/";
    first.header = {"<P>Welcome</P>", "<P>to the files</P>"};
    first.footer = {"<P>Bye</P>"};
    first.forSysop = true;
    first.path2fil = "/files/";
    first.maxDesc = 2;
    // AREA=1-2 and AREA=3-* together walk all four areas; ExpectedIndex drops the private one by
    // itself.
    ExpectPage(C("WWW/INDEX.HTM"), ExpectedIndex(site_, {1, 2, 3, 4}, first));
    for (int n : {1, 3, 4}) ExpectPage(C("WWW/" + PageName(n)), ExpectedAreaPage(site_[n - 1], first));
    EXPECT_FALSE(fs::exists(C("WWW/farea002.htm"))) << "a private area has no page";

    SiteOptions second;
    second.credits = credits;
    second.forSysop = true;
    // C("") ends in a slash and parent_path takes it off; FileCell adds its own slash, so the link
    // would otherwise hold two.
    second.driveC = C("").parent_path().string();
    // The second section names no icons, and those of the first must not carry over. The board on
    // disk is not touched by this change.
    for (SiteEntry& e : site_[0].entries) e.icon.clear();
    ExpectPage(C("SITE2/INDEX.HTM"), ExpectedIndex(site_, {1}, second));
    ExpectPage(C("SITE2/farea001.htm"), ExpectedAreaPage(site_[0], second));
    // Brings back the icons cleared above, which the first section of the next pass needs.
    site_ = TestSite();
  }
  EXPECT_TRUE(Logged("     Adding file : HEAD.HTM"));
  EXPECT_TRUE(Logged("     Adding file : FOOT.HTM"));
  EXPECT_TRUE(Logged("    Html File     : C:\\WWW\\farea003.htm"));
  EXPECT_TRUE(Logged("    Html File     : C:\\SITE2\\farea001.htm"));
}

// The same two sections, now looked at for what is deleted and copied: INDEX cleans its directory,
// LISTFILE leaves its own alone.
TEST_F(HtmlListTest, TheIndexDirectoryAndItsCopies) {
  WriteBytes(C("WWW/OLD.HTM"), "old page");
  WriteBytes(C("WWW/Long Name.html"), "no DOS name: never seen");
  WriteBytes(C("WWW/KEEP/X.TXT"), "in a subdirectory");
  WriteBytes(C("SITE2/OLD.HTM"), "LISTFILE cleans nothing");
  // Each file holds its own name, so a copy shows which source it came from. DEF.GIF is among
  // those left out, which gives the error lines checked at the end.
  for (std::string image : {"BACK.GIF", "ARC.GIF", "LOGO.GIF", "RULES.TXT", "HEAD.HTM", "FOOT.HTM"})
    WriteBytes(dir_ / image, image);
  Config(kTwoSections);
  RunResult r = Run();
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_FALSE(fs::exists(C("WWW/OLD.HTM")));
  EXPECT_TRUE(fs::exists(C("WWW/Long Name.html")));
  EXPECT_TRUE(fs::exists(C("WWW/KEEP/X.TXT")));
  EXPECT_TRUE(fs::exists(C("SITE2/OLD.HTM")));
  EXPECT_EQ(ReadBytes(C("WWW/back.gif")), "BACK.GIF") << "images named as the pages reference them";
  EXPECT_EQ(ReadBytes(C("WWW/arc.gif")), "ARC.GIF");
  // A FILE2ADD file keeps its spelling, while the images above are copied under lower-case names.
  EXPECT_EQ(ReadBytes(C("WWW/RULES.TXT")), "RULES.TXT");
  EXPECT_FALSE(fs::exists(C("WWW/LOGO.GIF"))) << "FILE2ADD before any INDEX copies nothing";
  EXPECT_FALSE(fs::exists(C("WWW/logo.gif")));
  EXPECT_EQ(ReadBytes(dir_ / "LOGO.GIF"), "LOGO.GIF");
  EXPECT_TRUE(fs::exists(dir_ / "ZETFL.CFG")) << "the empty INDEX cleaned nothing";
  EXPECT_TRUE(Logged("  ! INDEX line without a directory ignored: nothing cleaned, no index made"));
  EXPECT_TRUE(Logged("  - Copying BACK.GIF to C:\\WWW\\back.gif"));
  EXPECT_TRUE(Logged("  - Error : Action=IMGDEF option=DEF.GIF"));
  EXPECT_TRUE(Logged("    File DEF.GIF Not Found"));
}

// ALL names every list, and a run without words falls back on DEFAULT=HTMLLIST; both must give the
// same index.
TEST_F(HtmlListTest, AllAndTheDefaultListRunIt) {
  Config("[HTMLLIST]\r\nLISTFILE=C:\\WWW\\INDEX.HTM\r\nAREA=3\r\n", "DEFAULT=HTMLLIST\r\n");
  fs::create_directories(C("WWW"));
  for (const std::vector<std::string>& words : {std::vector<std::string>{"ALL"}, std::vector<std::string>{}}) {
    // Without this the index of the first run could pass for that of the second.
    fs::remove(C("WWW/INDEX.HTM"));
    RunResult r = Run(words);
    EXPECT_EQ(r.code, 0) << r.output;
    SiteOptions plain;
    // Area 3 has no list, so its row counts 0 files and 0 bytes.
    ExpectPage(C("WWW/INDEX.HTM"), ExpectedIndex(site_, {3}, plain));
    EXPECT_TRUE(Logged(std::string("■■■ HTML Master Files List Maker"_cp)));
  }
}

// Each index must hold only the areas named after its own INDEX line: area 1 in the first, area 3
// in the second, with nothing carried over.
TEST_F(HtmlListTest, ASecondIndexInOneSectionFinishesTheFirst) {
  fs::create_directories(C("WWW"));
  fs::create_directories(C("SITE2"));
  Config("[HTMLLIST]\r\nINDEX=C:\\WWW\\\r\nAREA=1\r\nINDEX=C:\\SITE2\\\r\nAREA=3\r\n");
  RunResult r = Run();
  ASSERT_EQ(r.code, 0) << r.output;
  SiteOptions plain;
  ExpectPage(C("WWW/INDEX.HTM"), ExpectedIndex(site_, {1}, plain));
  ExpectPage(C("SITE2/INDEX.HTM"), ExpectedIndex(site_, {3}, plain));
}

// The old site stays until the new one is written: a header in the site's
// directory is still there for the index page, and goes with the old site.
TEST_F(HtmlListTest, AHeaderInTheSiteDirectoryIsReadThenGoesWithTheOldSite) {
  WriteBytes(C("WWW/HEAD.HTM"), "<P>head</P>\r\n");
  // HEADER stands before INDEX, so the file is already chosen when its directory is named as the
  // site.
  Config("[HTMLLIST]\r\nHEADER=C:\\WWW\\HEAD.HTM\r\nINDEX=C:\\WWW\\\r\nAREA=1\r\n");
  RunResult r = Run();
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(ReadBytes(C("WWW/INDEX.HTM")).find("<P>head</P>\r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(C("WWW/HEAD.HTM")));
}

// A page name in the site's directory that is a link, to a file the run
// could write as root: the link is replaced by the page, the file kept.
TEST_F(HtmlListTest, ALinkAtAPageNameIsReplacedNotWrittenThrough) {
  fs::create_directories(C("WWW"));
  WriteBytes(C("passwd"), "root:x:0:0");
  fs::create_symlink(C("passwd"), C("WWW/farea001.htm"));
  fs::create_symlink(C("passwd"), C("WWW/INDEX.HTM"));
  Config("[HTMLLIST]\r\nINDEX=C:\\WWW\\\r\nAREA=1\r\n");
  RunResult r = Run();
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(ReadBytes(C("passwd")), "root:x:0:0");
  for (const char* page : {"WWW/farea001.htm", "WWW/INDEX.HTM"}) {
    EXPECT_FALSE(fs::is_symlink(C(page))) << page;
    EXPECT_TRUE(ReadBytes(C(page)).starts_with("<HTML>\r\n")) << page;
  }
}

// The site is archived once it is in place: the new pages, without the
// previous site's files it did not write again.
TEST_F(HtmlListTest, TheArchiveOfTheSiteHoldsTheNewSite) {
  if (std::system("command -v zip >/dev/null && command -v unzip >/dev/null") != 0) GTEST_SKIP() << "no zip";
  WriteBytes(C("WWW/INDEX.HTM"), "the previous index");
  WriteBytes(C("WWW/farea099.htm"), "a page of an area now gone");
  fs::create_directories(C("LISTS"));
  Config("[HTMLLIST]\r\nARCCMD=ZIP\r\nINDEX=C:\\WWW\\\r\nARCFILE=C:\\LISTS\\SITE\r\nAREA=1\r\n");
  RunResult r = Run();
  ASSERT_EQ(r.code, 0) << r.output;
  std::string archive = C("LISTS/SITE.ZIP").string();
  auto shell = [](const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    for (int c; pipe != nullptr && (c = std::fgetc(pipe)) != EOF;) out += static_cast<char>(c);
    if (pipe != nullptr) ::pclose(pipe);
    return out;
  };
  EXPECT_EQ(shell("unzip -Z1 " + ShellQuote(archive) + " | LC_ALL=C sort"), "FAREA001.HTM\nINDEX.HTM\n");
  EXPECT_EQ(shell("unzip -p " + ShellQuote(archive) + " INDEX.HTM"), ReadBytes(C("WWW/INDEX.HTM")));
}

// C:\NOSUCH is never made, so opening the index fails. The run has to stop there with its error
// code and name the full path of the index.
TEST_F(HtmlListTest, AnIndexThatCannotBeCreatedEndsTheRunWithCode1) {
  Config("[HTMLLIST]\r\nINDEX=C:\\NOSUCH\\\r\nAREA=*\r\n");
  RunResult r = Run();
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.output.find("List :C:\\NOSUCH\\INDEX.HTM"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Exiting whith error-level 1"), std::string::npos);
}

}  // namespace
}  // namespace zet::test
