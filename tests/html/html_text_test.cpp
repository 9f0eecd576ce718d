#include "html/html_text.h"

#include <gtest/gtest.h>

#include "html/file_icon.h"
#include "lists/list_settings.h"
#include "platform/cp437.h"

namespace zet {
namespace {

TEST(ReferenceForms, LowerCaseSlashesAndBars) {
  EXPECT_EQ(ToUrlPath("/FILES/"), "/files/");
  EXPECT_EQ(ToUrlPath("C:\\WWW\\IMG\\"), "c:/www/img/");
  // Same input as the line above: here the drive colon becomes a bar too.
  EXPECT_EQ(ToUrlFile("C:\\WWW\\IMG\\"), "c|/www/img/");
  EXPECT_EQ(ToUrlFile("ZIP.GIF"), "zip.gif");
  // Only A-Z change case: CP437 letters stay as they are.
  EXPECT_EQ(ToUrlFile("\x8E" "B.GIF"), "\x8E" "b.gif");
}

TEST(ReferenceForms, HostSpeltLocationsKeepTheirCase) {
  std::string link = "/files/";
  AppendUrlSlashes(link, "FILES\\Util\\A:B.ZIP");
  EXPECT_EQ(link, "/files/FILES/Util/A|B.ZIP");
  EXPECT_EQ(FileUrl("/srv/bbs/c/FILES/UTIL/ARJ250A.EXE"), "file:///srv/bbs/c/FILES/UTIL/ARJ250A.EXE");
  EXPECT_EQ(FileUrl("/srv/my bbs/A#B%C.ZIP"), "file:///srv/my%20bbs/A%23B%25C.ZIP");
  EXPECT_EQ(FileUrl("/x/\x8E<&>.ZIP"), "file:///x/%8E%3C%26%3E.ZIP");
}

constexpr PageCharset kCodePage = PageCharset::CodePage;
constexpr PageCharset kUtf8 = PageCharset::Utf8;

TEST(PageText, MarkupCharactersBecomeReferences) {
  for (PageCharset charset : {kCodePage, kUtf8}) {
    EXPECT_EQ(HtmlText("Tom & Jerry <b>", charset), "Tom &amp; Jerry &lt;b&gt;");
    EXPECT_EQ(HtmlText(std::string("AREA\0\0", 6), charset), "AREA  ");
    EXPECT_EQ(DescriptionHtml("a<b> & c", charset), "a&lt;b&gt; &amp; c");
  }
  // Every code-page character is starred, 128 ("Ç") too.
  EXPECT_EQ(DescriptionHtml("╔═ Box ═╗"_cp, kCodePage), "** Box **");
  EXPECT_EQ(DescriptionHtml("\x80\x81\xFF\x7F", kCodePage), "***\x7F");
  EXPECT_EQ(HtmlText("Caf\x82", kCodePage), "Caf\x82") << "names go as the code page's bytes";
}

TEST(PageText, AMarkupOrCodePageByteIsFoundWhereverItStands) {
  // Texts are looked through many bytes at once: every length and place.
  for (std::size_t length = 1; length <= 40; ++length)
    for (std::size_t at = 0; at < length; ++at) {
      std::string text(length, 'a'), before(at, 'a'), after(length - at - 1, 'a');
      EXPECT_FALSE(HoldsMarkupAtOnce(text));
      for (char c : {'&', '<', '>', '\0'}) {
        text[at] = c;
        EXPECT_TRUE(HoldsMarkupAtOnce(text) && HoldsMarkupPlain(text)) << length << " " << at << " " << int(c);
        std::string reference = c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : " ";
        EXPECT_EQ(HtmlText(text, kCodePage), before + reference + after) << length << " " << at << " " << int(c);
      }
      text[at] = '\xB0';
      EXPECT_FALSE(HoldsMarkupAtOnce(text) || HoldsMarkupPlain(text)) << length << " " << at;
      EXPECT_EQ(DescriptionHtml(text, kCodePage), before + "*" + after) << length << " " << at;
    }
}

TEST(PageText, InUtf8EveryTextKeepsItsCharacters) {
  EXPECT_EQ(DescriptionHtml("╔═ Café <&> ═╗"_cp, kUtf8), "╔═ Café &lt;&amp;&gt; ═╗");
  EXPECT_EQ(HtmlText("Caf\x82 \x01\t\x1B[1m\x7F", kUtf8), "Café ☺\t←[1m⌂") << "controls as glyphs, TAB kept";
}

TEST(PageText, InUtf8LinksKeepTheHostsBytes) {
  EXPECT_EQ(PageUrl("/files/CAF\x82.ZIP", kCodePage), "/files/CAF\x82.ZIP");
  EXPECT_EQ(PageUrl("/files/CAF\x82.ZIP", kUtf8), "/files/CAF%82.ZIP");
  std::string icon;
  AppendUrlFile(icon, "C:\\IMG\\\x8E.GIF", kUtf8);
  EXPECT_EQ(icon, "c|/img/%8E.gif");
}

struct IconCase {
  const char* name;
  const char* want;
};

TEST(FileIcons, LaterClassesWin) {
  ListSettings s;
  s.ImgDef = "DEF.GIF";
  s.ImgTxt = "TXT.GIF";
  s.ImgArc = "ARC.GIF";
  s.ImgImg = "IMG.GIF";
  s.ImgMus = "MUS.GIF";
  s.Text = "TXT,DOC";
  s.Archive = "ZIP,ARJ,EXE,DOC";
  s.Image = "GIF,JPG";
  s.Music = "MOD,MID,JPG";
  for (IconCase c : {IconCase{"ARJ250A.EXE", "ARC.GIF"}, {"README.TXT", "TXT.GIF"},
                     {"MANUAL.DOC", "ARC.GIF"}, {"EARTH.GIF", "IMG.GIF"}, {"TIGERS.JPG", "MUS.GIF"},
                     {"SONG.MOD", "MUS.GIF"}, {"ODD.XYZ", "DEF.GIF"}, {"EX", "ARC.GIF"},
                     {"FILE.", "DEF.GIF"}, {"", "DEF.GIF"}})
    EXPECT_EQ(FileIcon(s, c.name), c.want) << c.name;
  s.Image.clear();
  EXPECT_EQ(FileIcon(s, "EARTH.GIF"), "DEF.GIF") << "an empty class holds nothing";
  s.ImgArc.clear();
  EXPECT_EQ(FileIcon(s, "ARJ250A.EXE"), "") << "a missing icon leaves the cell without one";
}

}  // namespace
}  // namespace zet
