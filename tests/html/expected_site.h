#pragma once
// A test board for the HTML list and the pages it must give, written out
// line by line from the page layouts: index page, one page per area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "frame/text.h"
#include "support/e2e.h"

namespace zet::test {

enum class Where { Path, Extra, Missing };

struct SiteEntry {
  std::string name;
  std::int64_t size = 0;
  std::string date;  ///< MM-DD-YY
  std::string text;  ///< UTF-8, as the board description writes it
  std::vector<std::string> more;
  Where where = Where::Path;
  std::string icon;  ///< the icon setting the entry's class gives
};

struct SiteArea {
  std::string name;  ///< at most 41 characters
  std::string path;  ///< "C:\FILES\UTIL"
  std::vector<std::string> extra{};
  bool isPrivate = false, noList = false;
  std::vector<SiteEntry> entries{};
  std::string ExtraDir() const { return extra.empty() ? "" : extra.back(); }
};

/// Board description for the fixture builder. Entries found in an extra
/// directory lie in the last one.
inline std::string SiteDescription(const std::vector<SiteArea>& areas) {
  std::string d = "bbs C:\\TRIBBS\\\nusers 2\n";
  for (const SiteArea& a : areas) {
    d += "area " + a.name + "\n path " + a.path + "\n";
    d += a.noList ? " list NONE\n" : " list " + a.path + "\\FILES.LST\n";
    for (const std::string& e : a.extra) d += " extra " + e + "\n";
    if (a.isPrivate) d += " private\n";
    for (const SiteEntry& e : a.entries) {
      d += " file " + e.name + " " + std::to_string(e.size) + " " + e.date + " " + e.text + "\n";
      for (const std::string& m : e.more) d += " | " + m + "\n";
      if (e.where == Where::Missing) d += " missing\n";
      if (e.where == Where::Extra) d += " dir " + a.ExtraDir() + "\n";
    }
  }
  return d;
}

struct SiteOptions {
  std::string board = "The Test Board";
  bool credits = true;
  std::string background;  ///< BCKGIMG as the pages name it, with PATH2IMG
  std::string path2img;    ///< as the pages write it: "c|/www/"
  std::vector<std::string> header, footer;
  bool forSysop = false;
  std::string path2fil;  ///< as the pages write it: "/files/"
  std::string driveC;    ///< host directory of C:, for file:// links without PATH2FIL
  int maxDesc = 0;
  /// CHARSET=UTF-8: the texts in UTF-8, descriptions unstarred. Without it
  /// the test's names are plain ASCII, the same in the code page.
  bool utf8 = false;
};

/// Stands for the "List created at" line, which the run's clock decides.
inline const std::string kCreatedAt = "<created at>";

inline std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

/// Padded with blanks to n + 1 characters, as PadRight pads the code page's
/// bytes, one a character.
inline std::string PadChars(std::string_view utf8, int n) {
  int chars = static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  return std::string(utf8) + std::string(chars < n + 1 ? n + 1 - chars : 0, ' ');
}

/// A description line of the page: padded to 45 characters as the board's
/// list holds it, markup escaped, and without CHARSET every non-ASCII
/// character (128 and up in CP437) starred.
inline std::string PageDescription(std::string_view utf8, const SiteOptions& o) {
  if (o.utf8) return Escaped(PadChars(utf8, 44));
  std::string plain;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) plain += static_cast<char>(c);
    else if ((c & 0xC0) == 0xC0) plain += '*';
  }
  return Escaped(PadRight(plain, 44));
}

inline std::string AreaName(const SiteArea& a) { return Escaped(PadChars(a.name, 40)); }
inline std::string BoardName(const SiteOptions& o) { return o.utf8 ? Escaped(o.board) : o.board; }
inline const std::string kUtf8Meta = " <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">";

/// "<HTML>" to "</HEAD>".
inline std::vector<std::string> PageStart(const std::string& title, const SiteOptions& o) {
  std::vector<std::string> lines = {"<HTML>", "<!-- created by ZetFL V10.25 -->", "<HEAD>"};
  if (o.utf8) lines.push_back(kUtf8Meta);
  lines.insert(lines.end(), {" <TITLE>" + title + "</TITLE>", "</HEAD>"});
  return lines;
}
inline std::string PageName(int n) { return "farea" + ZeroPad3(n) + ".htm"; }

inline std::string BodyLine(const SiteOptions& o) {
  return o.background.empty() ? "<BODY>" : "<BODY BACKGROUND=" + o.background + ">";
}

inline std::string FileCell(const SiteArea& a, const SiteEntry& e, const SiteOptions& o) {
  if (!o.forSysop) return " <TD>" + e.name + "</TD>";
  if (e.where == Where::Missing) return " <TD>" + e.name + "<BR>File Not found in path</TD>";
  std::string dir = e.where == Where::Path ? a.path : a.ExtraDir();
  if (dir.back() != '\\') dir += '\\';
  std::string location = dir + e.name;
  // The test board's host names are spelt as its DOS names.
  std::string below = location.substr(3);
  std::replace(below.begin(), below.end(), '\\', '/');
  std::string href = o.path2fil.empty() ? "file://" + o.driveC + "/" + below : o.path2fil + below;
  return " <TD><A HREF=" + href + ">" + e.name + "</A></TD>";
}

inline std::string PageDate(const std::string& mmddyy) {
  return std::to_string(std::stoi(mmddyy.substr(3, 2))) + "/" + std::to_string(std::stoi(mmddyy.substr(0, 2))) +
         "/" + std::to_string(std::stoi(mmddyy.substr(6, 2)));
}

inline void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

inline void AddedFile(std::vector<std::string>& page, const std::string& what,
                      const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  page.push_back("<!-- Beginning of " + what + " File added by ZetFL 10.25 -->");
  Append(page, lines);
  page.push_back("<!-- End of " + what + " File added by ZetFL 10.25 -->");
}

inline std::vector<std::string> ExpectedAreaPage(const SiteArea& a, const SiteOptions& o) {
  std::string name = AreaName(a);
  std::vector<std::string> page = PageStart(BoardName(o) + " : " + name, o);
  page.push_back(BodyLine(o));
  AddedFile(page, "Header", o.header);
  Append(page, {"<H1>" + name + "</H1>", "<HR>", "<TABLE BORDER=1 WIDTH=100% CELLSPACING=0 CELLPADDING=0>",
                "<TR>", " <TD></TD>", " <TD>Type</TD>", " <TD>File</TD>", " <TD>Size</TD>", " <TD>Date</TD>",
                " <TD>Description</TD>", "</TR>"});
  int row = 0;
  for (const SiteEntry& e : a.entries) {
    Append(page, {"<TR>", " <TD align=center>" + std::to_string(++row) + "</TD>",
                  " <TD align=center><IMG SRC=\"" + o.path2img + e.icon + "\"></TD>", FileCell(a, e, o),
                  " <TD align=right>" + GroupThousands(e.size) + "</TD>",
                  " <TD aling=center>" + PageDate(e.date) + "</TD>", " <TD><PRE>", PageDescription(e.text, o)});
    for (std::size_t k = 1; k <= e.more.size(); ++k)
      if (o.maxDesc == 0 || static_cast<int>(k) + 1 < o.maxDesc)
        page.push_back("<BR>" + PageDescription(e.more[k - 1], o));
    Append(page, {" </PRE></TD>", "</TR>"});
  }
  page.push_back("</TABLE>");
  AddedFile(page, "Footer", o.footer);
  Append(page, {"</BODY>", "</HTML>"});
  return page;
}

/// The index page for the areas walked (private ones are skipped).
inline std::vector<std::string> ExpectedIndex(const std::vector<SiteArea>& areas, const std::vector<int>& walked,
                                              const SiteOptions& o) {
  std::vector<std::string> page = PageStart(BoardName(o) + " Files Index", o);
  page.push_back(BodyLine(o));
  Append(page, o.header);
  Append(page, {"<CENTER>", "<H1>" + BoardName(o) + "</H1>", "<HR>"});
  if (o.credits)
    Append(page, {"<!-- Zet TriBBS Files List Maker V10.25 -->", "<!-- Written by the Zet Software team -->"});
  Append(page, {kCreatedAt, "<HR>", "<TABLE BORDER CELLSPACING=0 WIDTH=100%>", "<TR align=center>",
                " <TD><B>#</TD>", " <TD><B>Files Area Name</TD>", " <TD><B>Files</TD>", " <TD><B>Bytes</TD>",
                "</TR>"});
  for (int n : walked) {
    const SiteArea& a = areas[n - 1];
    if (a.isPrivate) continue;
    std::int64_t bytes = 0;
    for (const SiteEntry& e : a.entries) bytes += e.size;
    page.push_back("<TR><TD align=center>" + ZeroPad3(n) + "</TD><TD><A HREF=" + PageName(n) + ">" +
                   AreaName(a) + "</A></TD><TD align=right>" +
                   PadLeft(GroupThousands(static_cast<std::int64_t>(a.entries.size())), 9) +
                   "</TD><TD align=right>" + PadLeft(GroupThousands(bytes), 14) + "</TD></TR>");
  }
  page.push_back("</TABLE>");
  Append(page, o.footer);
  Append(page, {"</BODY>", "</HTML>"});
  return page;
}

/// The page line by line; the first differing line is named.
inline void ExpectPage(const std::filesystem::path& file, const std::vector<std::string>& expected) {
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  std::vector<std::string> actual = ReadCrLfLines(file);
  static const std::regex kCreatedAtLine(
      "List created at [0-2][0-9]:[0-5][0-9]:[0-5][0-9] on [A-Z][a-z]+day, [A-Z][a-z]+ [1-9][0-9]?, 20[0-9][0-9]");
  for (std::size_t i = 0; i < expected.size() || i < actual.size(); ++i) {
    std::string want = i < expected.size() ? expected[i] : "<no line>";
    std::string got = i < actual.size() ? actual[i] : "<no line>";
    bool same = want == kCreatedAt ? std::regex_match(got, kCreatedAtLine) : want == got;
    if (!same) {
      ADD_FAILURE() << file.filename() << " line " << i + 1 << "\n  want: " << want << "\n  got:  " << got;
      return;
    }
  }
  std::string bytes = ReadBytes(file);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << file.filename() << ": the last line ends too";
}

}  // namespace zet::test
