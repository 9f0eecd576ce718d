#include "html/area_page.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "boardfixture/board_fixture.h"
#include "frame/text.h"
#include "in_temp_dir.h"
#include "platform/cp437.h"
#include "platform/dos_path.h"

namespace zet {
namespace {

using fixture::ContinuationLine;
using fixture::EntryLine;

// The rows of one area page for a small FILES.LST, against rows written out
// from the page layout. Paths are relative to the current directory.
class AreaRowsTest : public test::InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    area_.Path = "FILES\\UTIL\\";
    area_.ListPath = "FILES\\UTIL\\FILES.LST";
    area_.ExtraDir[3] = "FILES\\MORE";
    test::WriteBytes(dir_ / "FILES/UTIL/ARJ250A.EXE", "x");
    test::WriteBytes(dir_ / "FILES/MORE/ONLYXTRA.ZIP", "x");
    test::WriteBytes(dir_ / "FILES/UTIL/FILES.LST",
                     test::CrLfText({
                         ContinuationLine("before any entry"),
                         EntryLine("ARJ250A.EXE", 229376, "12-05-97", "ARJ <2.50a> & "
                                                                      "╔═╗"_cp),
                         ContinuationLine("second line"),
                         ContinuationLine("third line"),
                         "",
                         EntryLine("ONLYXTRA.ZIP", 1234567, "01-02-03", "in an extra directory"),
                         EntryLine("GONE.TXT", 10, "10-31-99", "nowhere on disk"),
                         ContinuationLine("its second line"),
                         EntryLine("LAST.DOC", 0, "07-04-96", "last entry"),
                     }));
    ListSettings& s = listRun_.settings;
    s.Path2Img = "C:\\WWW\\IMG\\";
    s.ImgDef = "DEF.GIF";
    s.ImgArc = "ARC.GIF";
    s.ImgTxt = "TXT.GIF";
    s.Archive = "ZIP,ARJ,EXE";
    s.Text = "TXT";
  }

  std::vector<std::string> Rows(FileTally& tally) {
    TextOut page;
    EXPECT_EQ(page.Create("PAGE.HTM"), 0);
    WriteAreaRows(page, listRun_, area_, tally, PageCharset::CodePage);
    page.Close();
    return test::ReadCrLfLines(dir_ / "PAGE.HTM");
  }
  CurrentArea area_;
};

// PadRight makes N + 1 columns, so a description fills 45.
std::string Desc(std::string_view text) { return PadRight(text, 44); }

// Builds one expected row, a string per output line. The image path is Path2Img in lower case,
// with a bar for the colon and forward slashes. Continuation lines must come with their own
// line-break tag, as none is added here.
std::vector<std::string> Row(int n, std::string_view icon, std::string_view fileCell,
                             std::string_view size, std::string_view date,
                             const std::vector<std::string>& description) {
  std::vector<std::string> row = {"<TR>",
                                  " <TD align=center>" + IntText(n) + "</TD>",
                                  " <TD align=center><IMG SRC=\"c|/www/img/" + std::string(icon) + "\"></TD>",
                                  std::string(fileCell),
                                  " <TD align=right>" + std::string(size) + "</TD>",
                                  " <TD aling=center>" + std::string(date) + "</TD>",
                                  " <TD><PRE>"};
  row.insert(row.end(), description.begin(), description.end());
  row.insert(row.end(), {" </PRE></TD>", "</TR>"});
  return row;
}

std::vector<std::string> Join(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> all;
  for (const auto& row : rows) all.insert(all.end(), row.begin(), row.end());
  return all;
}

TEST_F(AreaRowsTest, EveryLineAtTheTopIsAnEntry) {
  listRun_.settings.MaxDesc = 3;
  FileTally tally;
  std::vector<std::string> want = Join({
      Row(1, "def.gif", " <TD></TD>", "0", "0/0/0", {Desc("before any entry")}),
      Row(2, "arc.gif", " <TD>ARJ250A.EXE</TD>", "229,376", "5/12/97",
          {"ARJ &lt;2.50a&gt; &amp; ***" + std::string(28, ' '), "<BR>" + Desc("second line")}),
      Row(3, "def.gif", " <TD></TD>", "0", "0/0/0", {""}),
      Row(4, "arc.gif", " <TD>ONLYXTRA.ZIP</TD>", "1,234,567", "2/1/3", {Desc("in an extra directory")}),
      Row(5, "txt.gif", " <TD>GONE.TXT</TD>", "10", "31/10/99", {Desc("nowhere on disk"), "<BR>" + Desc("its second line")}),
      Row(6, "def.gif", " <TD>LAST.DOC</TD>", "0", "4/7/96", {Desc("last entry")}),
  });
  EXPECT_EQ(Rows(tally), want);
  EXPECT_EQ(tally.files, 6);
  EXPECT_EQ(tally.bytes, 229376 + 1234567 + 10);
}

TEST_F(AreaRowsTest, MaxDescShowsOneLineFewerThanTheTextLists) {
  struct Case {
    int maxDesc;
    std::vector<std::string> arjLines;
  } cases[] = {
      {0, {"<BR>" + Desc("second line"), "<BR>" + Desc("third line")}},
      {1, {}},
      {2, {}},
      {3, {"<BR>" + Desc("second line")}},
      {4, {"<BR>" + Desc("second line"), "<BR>" + Desc("third line")}},
  };
  for (const Case& c : cases) {
    listRun_.settings.MaxDesc = c.maxDesc;
    FileTally tally;
    std::vector<std::string> rows = Rows(tally);
    auto first = std::find(rows.begin(), rows.end(), " <TD>ARJ250A.EXE</TD>") + 5;
    auto last = std::find(first, rows.end(), " </PRE></TD>");
    EXPECT_EQ(std::vector<std::string>(first, last), c.arjLines) << "MAXDESC " << c.maxDesc;
  }
}

TEST_F(AreaRowsTest, SysopLinksFindTheFileInPathOrExtraDirectories) {
  ListSettings& s = listRun_.settings;
  s.ForSysop = true;
  std::string here = std::filesystem::current_path().string();
  struct Case {
    std::string path2fil, arj, extra;
  } cases[] = {
      {"", "file://" + here + "/FILES/UTIL/ARJ250A.EXE", "file://" + here + "/FILES/MORE/ONLYXTRA.ZIP"},
      {"/FILES/", "/files/FILES/UTIL/ARJ250A.EXE", "/files/FILES/MORE/ONLYXTRA.ZIP"},
  };
  for (const Case& c : cases) {
    s.Path2Fil = c.path2fil;
    FileTally tally;
    std::vector<std::string> rows = Rows(tally);
    auto has = [&](const std::string& line) { return std::find(rows.begin(), rows.end(), line) != rows.end(); };
    EXPECT_TRUE(has(" <TD><A HREF=" + c.arj + ">ARJ250A.EXE</A></TD>")) << c.path2fil;
    EXPECT_TRUE(has(" <TD><A HREF=" + c.extra + ">ONLYXTRA.ZIP</A></TD>")) << c.path2fil;
    EXPECT_TRUE(has(" <TD>GONE.TXT<BR>File Not found in path</TD>"));
    EXPECT_TRUE(has(" <TD><BR>File Not found in path</TD>")) << "no name finds no file";
  }
}

// Links under PATH2FIL spell the names as the host does, so a web server on
// a case-sensitive disk finds them; lower-case host names give the links of
// the DOS program.
TEST_F(AreaRowsTest, SysopLinksSpellNamesAsTheHostDoes) {
  namespace fs = std::filesystem;
  ListSettings& s = listRun_.settings;
  s.ForSysop = true;
  s.Path2Fil = "/FILES/";
  fs::remove_all(dir_ / "FILES/MORE");
  test::WriteBytes(dir_ / "FILES/More/OnlyXtra.zip", "x");
  area_.ExtraDir[3] = "files\\more";
  fs::rename(dir_ / "FILES/UTIL/ARJ250A.EXE", dir_ / "FILES/UTIL/arj250a.exe");
  fs::rename(dir_ / "FILES/UTIL", dir_ / "FILES/util");
  fs::rename(dir_ / "FILES", dir_ / "files");
  area_.Path = "FILES\\UTIL\\";
  ForgetDirectoryListings();
  FileTally tally;
  std::vector<std::string> rows = Rows(tally);
  auto has = [&](const std::string& line) { return std::find(rows.begin(), rows.end(), line) != rows.end(); };
  EXPECT_TRUE(has(" <TD><A HREF=/files/files/util/arj250a.exe>ARJ250A.EXE</A></TD>"));
  EXPECT_TRUE(has(" <TD><A HREF=/files/files/More/OnlyXtra.zip>ONLYXTRA.ZIP</A></TD>"));
}

}  // namespace
}  // namespace zet
