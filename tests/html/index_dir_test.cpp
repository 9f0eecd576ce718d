#include "html/index_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "config/init_settings.h"
#include "frame/run_state.h"
#include "html/html_list.h"
#include "html/index_guard.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/environment.h"
#include "in_temp_dir.h"

namespace zet {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// Each test writes into a site of its own.
class IndexDirTest : public test::InTempDir {
 protected:
  SiteState site_;
};

TEST_F(IndexDirTest, TheOldSiteGoesOnceTheNewOneIsWrittenExceptWhatItWrote) {
  WriteBytes(dir_ / "SITE/INDEX.HTM", "old");
  WriteBytes(dir_ / "SITE/farea001.htm", "old");
  WriteBytes(dir_ / "SITE/farea002.htm", "old: its area is gone");
  WriteBytes(dir_ / "SITE/farea1234.htm", "old: its area is gone");
  WriteBytes(dir_ / "SITE/FAREA2000.HTM", "old: written again");
  WriteBytes(dir_ / "SITE/Long Name.html", "kept: no DOS name");
  WriteBytes(dir_ / "SITE/farea12x4.htm", "kept: no area page");
  WriteBytes(dir_ / "SITE/IMG/ZIP.GIF", "kept: in a subdirectory");
  WriteBytes(dir_ / "OTHER.TXT", "kept: outside");
  CleanIndexDir(site_, "SITE\\");
  EXPECT_EQ(ReadBytes(dir_ / "SITE/farea002.htm"), "old: its area is gone") << "nothing goes before the end";
  for (const char* name : {"SITE\\INDEX.HTM", "SITE\\FAREA001.HTM", "SITE\\farea2000.htm"}) {
    TextOut page;
    ASSERT_EQ(page.Create(name, Publish::Whole), 0);
    page.Write("new");
    page.Close();
    KeepInIndexDir(site_, name);
  }
  FinishIndexDir(site_);
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir_ / "SITE"))
    names.push_back(fs::relative(entry.path(), dir_ / "SITE").string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"FAREA2000.HTM", "IMG", "IMG/ZIP.GIF", "INDEX.HTM", "Long Name.html",
                                             "farea001.htm", "farea12x4.htm"}));
  EXPECT_EQ(ReadBytes(dir_ / "SITE/farea001.htm"), "new");
  EXPECT_TRUE(fs::exists(dir_ / "OTHER.TXT"));
}

TEST_F(IndexDirTest, ImagesAreCopiedIntoTheIndexDirectory) {
  std::string image(20000, '\x47');  // more than two copy blocks
  image[8191] = '\0';
  WriteBytes(dir_ / "ZIP.GIF", image);
  fs::create_directory(dir_ / "SITE");
  program_.Index = "SITE\\";
  EXPECT_TRUE(ApplyHtmlKey(listRun_, site_, "IMGARC", "ZIP.GIF"));
  EXPECT_EQ(listRun_.settings.ImgArc, "ZIP.GIF");
  EXPECT_EQ(ReadBytes(dir_ / "SITE/zip.gif"), image) << "named as the pages reference it";
  EXPECT_TRUE(ApplyHtmlKey(listRun_, site_, "BCKGIMG", "NOPE.GIF"));
  EXPECT_EQ(listRun_.settings.BckgImg, "") << "a missing image empties its setting";
  EXPECT_FALSE(fs::exists(dir_ / "SITE/nope.gif"));
}

TEST_F(IndexDirTest, ExtraFilesBeforeAnyIndexAreLeftAlone) {
  WriteBytes(dir_ / "LOGO.GIF", "logo");
  WriteBytes(dir_ / "RULES.TXT", "rules");
  EXPECT_TRUE(ApplyHtmlKey(listRun_, site_, "FILE2ADD", "LOGO.GIF,RULES.TXT,"));
  // The target is the source itself: nothing copied, nothing emptied.
  EXPECT_EQ(ReadBytes(dir_ / "LOGO.GIF"), "logo");
  EXPECT_EQ(ReadBytes(dir_ / "RULES.TXT"), "rules");
  fs::create_directory(dir_ / "SITE");
  program_.Index = "SITE\\";
  EXPECT_TRUE(ApplyHtmlKey(listRun_, site_, "FILE2ADD", "LOGO.GIF,RULES.TXT"));
  EXPECT_EQ(ReadBytes(dir_ / "SITE/LOGO.GIF"), "logo");
  EXPECT_EQ(ReadBytes(dir_ / "SITE/RULES.TXT"), "rules");
}

TEST_F(IndexDirTest, SettingsOfThePages) {
  WriteBytes(dir_ / "HEAD.HTM", "<P>head</P>\r\n");
  EXPECT_TRUE(ApplyHtmlKey(listRun_, site_, "HEADER", "HEAD.HTM"));
  EXPECT_TRUE(ApplyHtmlKey(listRun_, site_, "FOOTER", "GONE.HTM"));
  EXPECT_TRUE(ApplyHtmlKey(listRun_, site_, "FORSYSOP", "YES"));
  EXPECT_TRUE(ApplyHtmlKey(listRun_, site_, "PATH2FIL", "/FILES/"));
  EXPECT_TRUE(ApplyHtmlKey(listRun_, site_, "ARCFILE", "SITE.ZIP"));
  EXPECT_FALSE(ApplyHtmlKey(listRun_, site_, "LISTFILE", "X.HTM")) << "the driver's key";
  const ListSettings& s = listRun_.settings;
  EXPECT_EQ(s.Header, "HEAD.HTM");
  EXPECT_EQ(s.Footer, "") << "a missing footer is dropped when its line is read";
  EXPECT_TRUE(s.ForSysop);
  EXPECT_EQ(s.Path2Fil, "/FILES/");
  EXPECT_EQ(s.ArcFile, "SITE.ZIP");
}

TEST_F(IndexDirTest, AnEmptyIndexCleansNothing) {
  WriteBytes(dir_ / "ZETFL.CFG", "[HTMLLIST]\r\n");
  EXPECT_TRUE(ApplyHtmlKey(listRun_, site_, "INDEX", ""));
  EXPECT_TRUE(fs::exists(dir_ / "ZETFL.CFG"));
  EXPECT_FALSE(listRun_.ListOpened);
  EXPECT_EQ(listRun_.settings.ListFile, "");
}

// An INDEX that names one of the board's own directories would erase the
// board's data, the configuration or the program: such a directory is left
// as it is (the pages are still written into it).
TEST_F(IndexDirTest, DirectoriesOfTheBoardAndTheProgramAreNeverCleaned) {
  init.TriBBSPath = "BBS\\";
  run.ConfigFileName = "CFG\\ZETFL.CFG";
  for (const char* file : {"BBS/SYSDAT1.DAT", "BBS/MWORK/FAREA.DAT", "CFG/ZETFL.CFG", "ZETERROR.LOG"})
    WriteBytes(dir_ / file, "kept");
  for (const char* directory : {"BBS\\", "bbs\\mwork\\", "CFG\\", ".\\", ""}) {
    CleanIndexDir(site_, directory);
    FinishIndexDir(site_);
    EXPECT_TRUE(fs::exists(dir_ / "BBS/SYSDAT1.DAT")) << directory;
    EXPECT_TRUE(fs::exists(dir_ / "BBS/MWORK/FAREA.DAT")) << directory;
    EXPECT_TRUE(fs::exists(dir_ / "CFG/ZETFL.CFG")) << directory;
    EXPECT_TRUE(fs::exists(dir_ / "ZETERROR.LOG")) << directory;
  }
  EXPECT_EQ(WhatIndexDirHolds(HostToDos(OwnHostDirectory()) + "\\"), "the program's own files");
  EXPECT_EQ(WhatIndexDirHolds("BBS\\MWORK\\"), "the board's data files");
  fs::create_directory(dir_ / "SITE");
  EXPECT_EQ(WhatIndexDirHolds("SITE\\"), "");
  init.Reset();
  run.Reset();
}

}  // namespace
}  // namespace zet
