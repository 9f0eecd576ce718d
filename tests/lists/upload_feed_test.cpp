// LASTUP's feed as a feed reader takes it: read by feedparser, it must hold
// exactly the entries of the LASTUP list written beside it, whatever the
// window and the private rule, with ids that stay from run to run; and a
// run killed while it writes the feed leaves the previous one whole.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "boardfixture/board_fixture.h"
#include "boardfixture/description_text.h"
#include "platform/cp437.h"
#include "support/background_run.h"
#include "support/e2e.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

const std::string kBoard =
    "bbs C:\\TRIBBS\\\nusers 2\n"
    "area Utilities & <Tools>\n path C:\\FILES\\UTIL\\\n list C:\\FILES\\UTIL\\FILES.LST\n"
    " file NEWEST.ZIP 1000 today Box ╔═╗ é ö ß ± <&>\n | Second \"line\"\n | Third line\n"
    " file TWODAYS.ZIP 2000 today-2 Two days old\n"
    " file GONE.ZIP 3000 today-2 Listed, not on disk\n missing\n"
    " file OLD.ZIP 4000 today-40 Forty days old\n"
    "area Sysop only\n private\n path C:\\FILES\\SYSOP\\\n list C:\\FILES\\SYSOP\\FILES.LST\n"
    " file SECRET.ARJ 5000 today-1 A private upload\n"
    "area Games\n path C:\\FILES\\GAMES\\\n list C:\\FILES\\GAMES\\FILES.LST\n"
    " file DOOM.ZIP 6000 today-2 The day of TWODAYS, in a later area\n"
    " file CHESS.ZIP 7000 today-20 Twenty days old\n | with a second line\n"
    "area Old files\n path C:\\FILES\\OLD\\\n list C:\\FILES\\OLD\\FILES.LST\n"
    " file ANCIENT.ZIP 8000 01-01-90 Never new\n";

/// An entry as the list or the feed tells it.
struct Told {
  std::string name, area, date, description;  ///< date MM-DD-YY; description lines joined by "\n"
  bool operator==(const Told&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Told& t) {
  return out << t.name << " | " << t.area << " | " << t.date << " | " << t.description;
}

std::string Trim(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

/// The entries of a LASTUP list: each area block's entry and continuation
/// lines, between its header (six lines) and its foot, newest first as a
/// feed orders them, those of a day in the list's order.
std::vector<Told> ListEntries(const fs::path& list) {
  std::vector<std::string> lines = ReadCrLfLines(list);
  std::vector<std::pair<std::string, Told>> entries;  // sort key, entry
  const std::string blockStart(std::string("╔─ Zet FL"_cp));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].starts_with(blockStart)) continue;
    std::string header = lines[i + 2];  // "║ Level Access 10   ║ NAME ...║"
    std::string area = Cp437ToUtf8(Trim(header.substr(21, header.size() - 22)));
    for (i += 6; !lines[i].starts_with(std::string("╟"_cp)); ++i) {
      std::string text = lines[i].substr(1, lines[i].size() - 2);
      std::string description = Cp437ToUtf8(Trim(text.size() > 31 ? text.substr(31) : ""));
      if (text[0] == ' ') {
        entries.back().second.description += "\n" + description;
        continue;
      }
      std::string date = text.substr(22, 8);
      std::string key = date.substr(6, 2) + date.substr(0, 2) + date.substr(3, 2);
      entries.push_back({key, {Trim(text.substr(0, 12)), area, date, description}});
    }
  }
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Told> told;
  for (const auto& e : entries) told.push_back(e.second);
  return told;
}

std::string Unescaped(const std::string& value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    char c = value[++i];
    out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
  }
  return out;
}

/// What feedparser read: "bozo", "feed" and "entry" lines, their fields.
struct ReadFeed {
  std::string bozo;
  std::vector<std::string> head;
  std::vector<std::vector<std::string>> entries;  ///< title, id, updated, category, link, summary, content
};

ReadFeed Parsed(const fs::path& feed) {
  // Debian's feedparser is the system Python's.
  std::string script = (fs::path(ZET_SOURCE_DIR) / "tests/lists/feed_entries.py").string();
  std::string out;
  FILE* pipe = ::popen(("/usr/bin/python3 " + ShellQuote(script) + " " + ShellQuote(feed.string())).c_str(), "r");
  for (int c; pipe != nullptr && (c = std::fgetc(pipe)) != EOF;) out += static_cast<char>(c);
  EXPECT_TRUE(pipe != nullptr && ::pclose(pipe) == 0) << "feedparser (python3-feedparser) read no feed: " << out;
  ReadFeed read;
  for (const std::string& line : SplitLines(out, "\n")) {
    std::vector<std::string> fields = SplitLines(line, "\t");
    if (line.ends_with('\t')) fields.push_back("");
    for (std::string& field : fields) field = Unescaped(field);
    std::string kind = fields.front();
    fields.erase(fields.begin());
    if (kind == "bozo") read.bozo = fields.front() + " " + (fields.size() > 1 ? fields[1] : "");
    else if (kind == "feed") read.head = fields;
    else read.entries.push_back(fields);
  }
  return read;
}

class UploadFeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::BuildBoard(kBoard, {{'C', dir_ / "c"}});
    fs::create_directories(dir_ / "c/LISTS");
  }
  void Config(const std::string& lastup, const std::string& board = "Caf\x82 <Noir> BBS") {
    WriteBytes(dir_ / "ZETFL.CFG", "[INIT]\r\nBBS=" + board + "\r\nPATH=C:\\TRIBBS\\\r\n[LASTUP]\r\n" +
                                       "LISTFILE=C:\\LISTS\\NEW.TXT\r\nFEED=C:\\LISTS\\NEW.XML\r\n" + lastup);
  }
  Environment Env() const { return {{"ZETFL_DRIVE_C", (dir_ / "c").string()}, {"TZ", "IST-5:30"}}; }
  RunResult Run() { return RunBuilt("zetfl", {"LASTUP"}, dir_.path(), Env()); }
  fs::path C(const std::string& path) const { return dir_ / "c" / path; }

  TempDir dir_;
};

TEST_F(UploadFeedTest, TheFeedHoldsExactlyTheListsEntriesForEachWindow) {
  // Which files are new follows the design's day numbers, which are no
  // calendar count (near the turn of a month or a year they take in more
  // or fewer days): the list says which, the feed must say the same.
  struct Window {
    const char* lines;
    bool privateListed, empty;
  } windows[] = {
      {"DATE=3\r\nMAXDESC=2\r\nAREA=*\r\n", false, false},
      {"PRIVATE=Y\r\nDATE=30\r\nAREA=*\r\n", true, false},
      {"DATE=0\r\nAREA=4\r\n", false, true},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.lines);
    Config("FEEDURL=https://Bbs.Example.org/New.xml\r\nFEEDLINK=https://Bbs.Example.org/Files/\r\n" +
           std::string(w.lines));
    RunResult r = Run();
    ASSERT_EQ(r.code, 0) << r.output;
    std::vector<Told> listed = ListEntries(C("LISTS/NEW.TXT"));
    ReadFeed feed = Parsed(C("LISTS/NEW.XML"));
    EXPECT_EQ(feed.bozo, "0 ") << "well-formed Atom";
    ASSERT_EQ(feed.head.size(), 5u);
    EXPECT_EQ(feed.head[0], "New files on Café <Noir> BBS");
    EXPECT_EQ(feed.head[1], "tag:caf-noir-bbs,1980:C:/LISTS/NEW.XML");
    EXPECT_EQ(feed.head[3], "https://Bbs.Example.org/New.xml") << "FEEDURL keeps its case";
    EXPECT_EQ(feed.head[4], "Café <Noir> BBS");
    std::vector<Told> fed;
    std::vector<std::string> names;
    for (const std::vector<std::string>& e : feed.entries) {
      ASSERT_EQ(e.size(), 7u);
      const std::string& updated = e[2];
      ASSERT_EQ(updated.size(), 25u) << updated;
      EXPECT_EQ(updated.substr(10), "T00:00:00+05:30") << "midnight of the list date, local time";
      fed.push_back({e[0], e[3], updated.substr(5, 2) + "-" + updated.substr(8, 2) + "-" + updated.substr(2, 2), e[5]});
      names.push_back(e[0]);
      std::string area = e[3] == "Games" ? "3" : e[3] == "Sysop only" ? "2" : "1";
      EXPECT_EQ(e[1], "tag:caf-noir-bbs," + updated.substr(0, 10) + ":area" + area + "/" + e[0]);
      std::string directory = area == "3" ? "GAMES" : area == "2" ? "SYSOP" : "UTIL";
      if (e[0] == "GONE.ZIP") {
        EXPECT_EQ(e[4], "") << "a file on no disk has no link";
        EXPECT_EQ(e[6], e[5]) << "and its content instead";
      } else {
        EXPECT_EQ(e[4], "https://Bbs.Example.org/Files/FILES/" + directory + "/" + e[0]);
      }
    }
    EXPECT_EQ(fed, listed);
    EXPECT_EQ(names.empty(), w.empty);
    if (w.empty) continue;
    EXPECT_EQ(names.front(), "NEWEST.ZIP") << "today's file first";
    EXPECT_EQ(std::count(names.begin(), names.end(), "SECRET.ARJ"), w.privateListed ? 1 : 0);
    EXPECT_EQ(fed.front().description, w.privateListed ? "Box ╔═╗ é ö ß ± <&>\nSecond \"line\"\nThird line"
                                                       : "Box ╔═╗ é ö ß ± <&>\nSecond \"line\"")
        << "the lines MAXDESC lets the list show";
  }
}

TEST_F(UploadFeedTest, TwoRunsGiveTheSameIds) {
  Config("PRIVATE=Y\r\nDATE=30\r\nAREA=*\r\n");
  std::vector<std::string> ids[2];
  for (std::vector<std::string>& run : ids) {
    ASSERT_EQ(Run().code, 0);
    for (const std::vector<std::string>& e : Parsed(C("LISTS/NEW.XML")).entries) run.push_back(e[1]);
  }
  EXPECT_EQ(ids[0].size(), 6u);
  EXPECT_EQ(ids[0], ids[1]);
  std::vector<std::string> unique = ids[0];
  std::sort(unique.begin(), unique.end());
  EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << "no two files share an id";
}

// Like the list's other settings, FEED acts on the AREA lines after it.
TEST_F(UploadFeedTest, AFeedLineAfterAnAreaLineLeavesThatLinesFilesOut) {
  WriteBytes(dir_ / "ZETFL.CFG", "[INIT]\r\nBBS=Board\r\nPATH=C:\\TRIBBS\\\r\n[LASTUP]\r\nLISTFILE=C:\\LISTS\\NEW.TXT\r\n"
                                 "DATE=30\r\nAREA=1\r\nFEED=C:\\LISTS\\NEW.XML\r\nAREA=3\r\n");
  ASSERT_EQ(Run().code, 0);
  ReadFeed feed = Parsed(C("LISTS/NEW.XML"));
  ASSERT_EQ(feed.entries.size(), 2u);
  for (const std::vector<std::string>& e : feed.entries) EXPECT_EQ(e[3], "Games") << e[0];
  std::vector<std::string> log = ReadCrLfLines(dir_ / "ZETERROR.LOG");
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "  ! FEED=C:\\LISTS\\NEW.XML after an AREA line : the files of the AREA lines before it are "
                      "not in the feed"),
            log.end());
}

// The feed is the largest file the run writes: a limit on the size of a
// file stops the run in the middle of it, by the signal (as a kill would)
// or by the write that fails.
TEST_F(UploadFeedTest, ARunStoppedWhileWritingTheFeedLeavesThePreviousOneWhole) {
  std::string many = "bbs C:\\TRIBBS\\\narea Uploads\n path C:\\FILES\\UP\\\n list C:\\FILES\\UP\\FILES.LST\n";
  for (int i = 0; i < 80; ++i)
    many += " file F" + std::to_string(100 + i) + ".ZIP 100 today-" + std::to_string(i % 5) +
            " A description as long as a list has room\n | and a second line of it\n";
  fixture::BuildBoard(many, {{'C', dir_ / "c"}});
  Config("DATE=9\r\nAREA=*\r\n", "The First Board");
  ASSERT_EQ(Run().code, 0);
  std::string previous = ReadBytes(C("LISTS/NEW.XML"));
  long long others = std::max(fs::file_size(C("LISTS/NEW.TXT")), fs::file_size(dir_ / "ZETERROR.LOG"));
  ASSERT_LT(others, static_cast<long long>(previous.size()) - 1000) << "the feed is the largest output";
  long long limit = (others + static_cast<long long>(previous.size())) / 2;
  Config("DATE=9\r\nAREA=*\r\n", "The Second Board");

  std::string command = "cd " + ShellQuote(dir_.path().string()) + " && ZETFL_DRIVE_C=" +
                        ShellQuote((dir_ / "c").string()) + " prlimit --fsize=" + std::to_string(limit) + " " +
                        ShellQuote(BuiltProgram("zetfl").string()) + " LASTUP >/dev/null 2>&1";
  int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGXFSZ) << "killed while it wrote the feed";
  EXPECT_EQ(ReadBytes(C("LISTS/NEW.XML")), previous);

  BackgroundOptions failing{Env(), limit};
  EXPECT_EQ(WaitBuilt(StartBuilt("zetfl", {"LASTUP"}, dir_.path(), failing)), 101) << "a write that failed";
  EXPECT_EQ(ReadBytes(C("LISTS/NEW.XML")), previous);
  std::string log = ReadBytes(dir_ / "ZETERROR.LOG");
  EXPECT_NE(log.find("C:\\LISTS\\NEW.XML"), std::string::npos) << log;

  ASSERT_EQ(Run().code, 0);
  EXPECT_NE(ReadBytes(C("LISTS/NEW.XML")).find("New files on The Second Board"), std::string::npos);
  for (const fs::directory_entry& entry : fs::directory_iterator(C("LISTS")))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << "work files of stopped runs are gone";
}

}  // namespace
}  // namespace zet::test
