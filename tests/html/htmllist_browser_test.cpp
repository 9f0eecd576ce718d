// The demo board's web site in a real browser: headless Chromium loads the
// index page, the test follows an area link and looks at what was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include "boardfixture/board_fixture.h"
#include "expected_site.h"
#include "support/e2e.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

// Files keep the order of the description, because the area page is compared with them row by row
// and numbers its rows from 1.
struct SampleArea {
  std::string name;
  bool isPrivate = false;
  std::vector<std::pair<std::string, std::int64_t>> files{};
};

// The sample board as its description says, read here on the test's side.
std::vector<SampleArea> ReadSampleBoard(const std::string& description) {
  std::vector<SampleArea> areas;
  std::istringstream in(description);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    // A "private" or "file" line belongs to the area opened last; before the first area such lines
    // are skipped.
    if (keyword == "area") {
      // The name is the rest of the line, so blanks inside it survive, which reading it with >>
      // would not allow.
      areas.push_back({line.substr(line.find("area ") + 5)});
    } else if (keyword == "private" && !areas.empty()) {
      areas.back().isPrivate = true;
    } else if (keyword == "file" && !areas.empty()) {
      std::string name;
      std::int64_t size = 0;
      words >> name >> size;
      areas.back().files.push_back({name, size});
    }
  }
  return areas;
}

std::string IconOf(const std::string& name) {
  // Without a dot, find gives npos and npos + 1 wraps to 0, so the whole name serves as the
  // extension.
  std::string ext = name.substr(name.find('.') + 1);
  // The first class holding the extension decides. The four lists share no extension, so their
  // order does not matter.
  for (auto [classes, icon] : {std::pair{"ZIP,ARJ,EXE,LZH,RAR", "archive.gif"}, {"TXT,DOC", "text.gif"},
                               {"GIF,JPG,PCX", "image.gif"}, {"MOD,MID,S3M", "music.gif"}})
    if (std::string(classes).find(ext) != std::string::npos) return icon;
  return "default.gif";
}

// EARTH.GIF becomes EARTH\.GIF; unquoted, its dot would match any character, and a name with
// brackets would change the pattern.
std::string RegexQuoted(const std::string& text) {
  static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(text, kSpecial, R"(\$&)");
}

class BrowserTest : public ::testing::Test {
 protected:
  bool HaveChromium() { return std::system("command -v chromium >/dev/null 2>&1") == 0; }
  // Chromium refuses to run as root unless its sandbox is off.
  bool RunningAsRoot() {
    std::system(("id -u >" + ShellQuote((dir_ / "uid").string())).c_str());
    return ReadBytes(dir_ / "uid").rfind("0\n", 0) == 0;
  }
  std::string Chromium(const std::string& what, const fs::path& page) {
    fs::path profile = dir_ / ("profile-" + std::to_string(++runs_));
    fs::create_directories(profile);
    fs::path out = dir_ / ("chromium-" + std::to_string(runs_) + ".out");
    std::string command = "timeout 90 chromium --headless --disable-gpu --disable-quic --no-first-run "
                          "--disable-background-networking --disable-component-update --disable-sync "
                          "--window-size=1024,768 --user-data-dir=" + ShellQuote(profile.string()) +
                          (RunningAsRoot() ? " --no-sandbox " : " ") + what + " " +
                          ShellQuote("file://" + page.string()) + " >" + ShellQuote(out.string()) +
                          " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadBytes(out);
  }
  std::string Dom(const fs::path& page) { return Chromium("--dump-dom", page); }
  /// The page's title, a line end and its body's text as Chromium draws it.
  std::string Rendered(const fs::path& page) {
    fs::path profile = dir_ / ("profile-" + std::to_string(++runs_));
    fs::path out = dir_ / ("rendered-" + std::to_string(runs_) + ".txt");
    std::string script = (fs::path(ZET_SOURCE_DIR) / "tests/html/rendered_text.py").string();
    std::string command = "timeout 90 python3 " + ShellQuote(script) + " " + ShellQuote(profile.string()) + " " +
                          ShellQuote(page.string()) + (RunningAsRoot() ? " --no-sandbox" : "") + " >" +
                          ShellQuote(out.string());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadBytes(out);
  }

  TempDir dir_;
  int runs_ = 0;
};

TEST_F(BrowserTest, TheDemoSiteInChromium) {
  if (!HaveChromium()) GTEST_SKIP() << "chromium is not installed";
  fs::path source(ZET_SOURCE_DIR);
  std::string description = ReadBytes(source / "samples/board/board.txt");
  fixture::BuildBoard(description, {{'C', dir_ / "c"}});
  fs::create_directories(dir_ / "c/WWW");
  fs::copy_file(source / "samples/ZETFL.CFG", dir_ / "ZETFL.CFG");
  // The icons are put only into the run's directory. The later check finds them in the site, so
  // the run itself has to copy them there.
  for (const auto& icon : fs::directory_iterator(source / "samples/html"))
    fs::copy_file(icon.path(), dir_ / icon.path().filename());
  RunResult r = RunBuilt("zetfl", {"HTMLLIST", "ZETFL.CFG"}, dir_.path(), {{"ZETFL_DRIVE_C", (dir_ / "c").string()}});
  ASSERT_EQ(r.code, 0) << r.output;

  fs::path site = dir_ / "c/WWW";
  std::string index = Dom(site / "INDEX.HTM");
  std::vector<SampleArea> areas = ReadSampleBoard(description);
  ASSERT_FALSE(areas.empty());
  std::string areaLink;
  for (std::size_t n = 1; n <= areas.size(); ++n) {
    const SampleArea& a = areas[n - 1];
    std::int64_t bytes = 0;
    for (const auto& file : a.files) bytes += file.second;
    // Area 5 has to appear as 005 and link to farea005.htm. The " *" parts take up the padding of
    // names and numbers, and the first group catches the link.
    std::regex row("<td align=\"center\">" + ZeroPad3(static_cast<int>(n)) + "</td><td><a href=\"(farea" +
                   ZeroPad3(static_cast<int>(n)) + "\\.htm)\">" + RegexQuoted(Escaped(a.name)) +
                   " *</a></td><td align=\"right\"> *" + GroupThousands(static_cast<std::int64_t>(a.files.size())) +
                   "</td><td align=\"right\"> *" + GroupThousands(bytes) + "</td>");
    std::smatch found;
    bool listed = std::regex_search(index, found, row);
    // A private area must have no row, yet it still uses up its number: the areas after it are not
    // renumbered.
    EXPECT_EQ(listed, !a.isPrivate) << a.name;
    if (listed && a.name.find("Graphics") == 0) areaLink = found[1];
  }
  ASSERT_FALSE(areaLink.empty()) << index;

  std::string page = Dom(site / areaLink);
  // Index 4 is area 5. It must be the area whose name starts with "Graphics", since its files are
  // compared with the page behind areaLink.
  const SampleArea& images = areas[4];
  int row = 0;
  for (const auto& [name, size] : images.files) {
    // The \s* parts allow for the line breaks between the cells of a row.
    std::regex cells("<td align=\"center\">" + std::to_string(++row) + "</td>\\s*<td align=\"center\"><img src=\"" +
                     IconOf(name) + "\"></td>\\s*<td><a href=\"/files/CDROM/IMAGES/" + RegexQuoted(name) +
                     "\">" + RegexQuoted(name) + "</a></td>\\s*<td align=\"right\">" + GroupThousands(size) +
                     "</td>");
    EXPECT_TRUE(std::regex_search(page, cells)) << name << "\n" << page;
    EXPECT_TRUE(fs::exists(site / IconOf(name))) << "the icon lies beside the page";
  }
  EXPECT_NE(page.find("<body background=\"back.gif\">"), std::string::npos);

  // The picture goes to the build directory and so outlives dir_. An older one is removed first,
  // so that finding the file proves this run drew it.
  fs::path shot = fs::path(ZET_BUILD_DIR) / "htmllist_area_page.png";
  fs::remove(shot);
  Chromium("--screenshot=" + ShellQuote(shot.string()), site / areaLink);
  ASSERT_TRUE(fs::exists(shot));
  EXPECT_GT(fs::file_size(shot), 10000u) << "a page with a table, not a blank one";
}

// A description with box drawing, accents and markup characters, and an
// area and a board named with accents: with CHARSET=UTF-8 the browser shows
// each as the board does; without it the description shows stars and the
// names as some other characters.
TEST_F(BrowserTest, TextsShowAsTheBoardSeesThemWithCharsetUtf8) {
  if (!HaveChromium()) GTEST_SKIP() << "chromium is not installed";
  fixture::BuildBoard("bbs C:\\TRIBBS\\\narea Café Crème ╔═╗\n path C:\\FILES\\CAFE\\\n"
                      " list C:\\FILES\\CAFE\\FILES.LST\n file BOX.ZIP 1000 12-05-97 Box ╔═╗ é ö ß ± <&>\n"
                      " | Ça va? Ω µ ∞ ▒\n",
                      {{'C', dir_ / "c"}});
  fs::create_directories(dir_ / "c/WWW");
  fs::create_directories(dir_ / "c/PLAIN");
  WriteBytes(dir_ / "ZETFL.CFG", "[INIT]\r\nBBS=Caf\x82 BBS\r\nPATH=C:\\TRIBBS\\\r\n"
                                 "[HTMLLIST]\r\nINDEX=C:\\WWW\\\r\nCHARSET=UTF-8\r\nAREA=*\r\n"
                                 "[HTMLLIST]\r\nINDEX=C:\\PLAIN\\\r\nAREA=*\r\n");
  RunResult r = RunBuilt("zetfl", {"HTMLLIST"}, dir_.path(), {{"ZETFL_DRIVE_C", (dir_ / "c").string()}});
  ASSERT_EQ(r.code, 0) << r.output;

  std::string page = Rendered(dir_ / "c/WWW/farea001.htm");
  EXPECT_TRUE(page.starts_with("Café BBS : Café Crème ╔═╗\nCafé Crème ╔═╗\n")) << page;
  EXPECT_NE(page.find("Box ╔═╗ é ö ß ± <&>"), std::string::npos) << page;
  EXPECT_NE(page.find("Ça va? Ω µ ∞ ▒"), std::string::npos) << page;
  std::string index = Rendered(dir_ / "c/WWW/INDEX.HTM");
  EXPECT_TRUE(index.starts_with("Café BBS Files Index\nCafé BBS\n")) << index;
  EXPECT_NE(index.find("Café Crème ╔═╗"), std::string::npos) << index;

  std::string plain = Rendered(dir_ / "c/PLAIN/farea001.htm");
  EXPECT_NE(plain.find("Box *** * * * * <&>"), std::string::npos) << plain;
  EXPECT_NE(plain.find("*a va? * * * *"), std::string::npos) << plain;
  EXPECT_EQ(plain.find("Café"), std::string::npos) << "a name in the code page is no é to a browser: " << plain;
}

}  // namespace
}  // namespace zet::test
