// HTMLLIST with CHARSET=UTF-8: the same site, every text of the board, the
// configuration and the lists in UTF-8 and the descriptions unstarred, each
// page saying so in its head; beside it a section without the key, as always.
#include <gtest/gtest.h>

#include <filesystem>

#include "boardfixture/board_fixture.h"
#include "boardfixture/description_text.h"
#include "expected_site.h"
#include "support/e2e.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

std::vector<SiteArea> Utf8Site() {
  SiteArea cafe{"Café & Bücher ╔═╗", "C:\\FILES\\CAFE"};
  cafe.entries = {
      {"BOX.ZIP", 229376, "12-05-97", "Box ╔═╗ é ö ß ± <&> Ω", {"ÇüéâäàåçêëèïîìÄÅ", "α ß Γ π Σ σ µ τ ∞"},
       Where::Path, "arc.gif"},
      {"PLAIN.TXT", 1024, "01-02-03", "Plain ASCII", {}, Where::Missing, "txt.gif"},
  };
  SiteArea empty{"Leer ░▒▓", "C:\\FILES\\LEER"};
  return {cafe, empty};
}

const std::string kSections =
    "[HTMLLIST]\r\n"
    "INDEX=C:\\WWW\\\r\nCHARSET = utf-8\r\n"
    "HEADER=HEAD.HTM\r\nFOOTER=FOOT.HTM\r\n"
    "IMGTXT=TXT.GIF\r\nIMGARC=ARC.GIF\r\nTEXT=TXT\r\nARCHIVE=ZIP\r\n"
    "FORSYSOP=Y\r\nPATH2FIL=/files/\r\n"
    "AREA=*\r\n"
    "[HTMLLIST]\r\n"
    "INDEX=C:\\PLAIN\\\r\n"
    "AREA=*\r\n";

TEST(Utf8Pages, EveryTextInUtf8AndThePagesSaySo) {
  TempDir dir;
  std::vector<SiteArea> site = Utf8Site();
  fixture::BuildBoard(SiteDescription(site), {{'C', dir / "c"}});
  fs::create_directories(dir / "c/WWW");
  fs::create_directories(dir / "c/PLAIN");
  for (std::string image : {"TXT.GIF", "ARC.GIF"}) WriteBytes(dir / image, "GIF89a " + image);
  WriteBytes(dir / "HEAD.HTM", fixture::ToCp437("<P>Bienvenue au café ╔╗</P>\r\n", 0));
  WriteBytes(dir / "FOOT.HTM", fixture::ToCp437("<P>Au revoir ±</P>\r\n", 0));
  WriteBytes(dir / "ZETFL.CFG", "[INIT]\r\nBBS=" + fixture::ToCp437("Café <Noir> BBS", 0) +
                                    "\r\nPATH=C:\\TRIBBS\\\r\n" + kSections);
  RunResult r = RunBuilt("zetfl", {"HTMLLIST"}, dir.path(), {{"ZETFL_DRIVE_C", (dir / "c").string()}});
  ASSERT_EQ(r.code, 0) << r.output;

  SiteOptions o;
  o.board = "Café <Noir> BBS";
  o.utf8 = true;
  o.header = {"<P>Bienvenue au café ╔╗</P>"};
  o.footer = {"<P>Au revoir ±</P>"};
  o.forSysop = true;
  o.path2fil = "/files/";
  ExpectPage(dir / "c/WWW/INDEX.HTM", ExpectedIndex(site, {1, 2}, o));
  for (int n : {1, 2}) ExpectPage(dir / "c/WWW" / PageName(n), ExpectedAreaPage(site[n - 1], o));

  // The section without the key: no character set, descriptions starred.
  std::string plain = ReadBytes(dir / "c/PLAIN/farea001.htm");
  EXPECT_EQ(plain.find("charset"), std::string::npos);
  EXPECT_NE(plain.find("\r\nBox *** * * * * &lt;&amp;&gt; *"), std::string::npos) << plain;
  EXPECT_NE(plain.find(fixture::ToCp437("<H1>Café &amp; Bücher ╔═╗", 0)), std::string::npos)
      << "names as the code page's bytes";
}

}  // namespace
}  // namespace zet::test
