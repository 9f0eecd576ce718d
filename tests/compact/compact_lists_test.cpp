// zetfile's MKLIST, LASTUP and DOWNLD on boards in the older data layout:
// whole lists byte for byte, the settings and their lifetimes, the DEBUG
// lines, the failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "boardfixture/list_date.h"
#include "compact/compact_run.h"
#include "lists/expected_list.h"
#include "platform/cp437.h"

namespace zet::test {
namespace {

namespace fs = std::filesystem;

// The four sizes, 1000, 1233047, 500 and 20, add up to 1234567, the grand total that the master
// list has to show. The continuation line adds neither a file nor bytes.
const std::string kUtil1 = OlderEntry("UTIL.ZIP", "1000", "01-02-97", "First utility");
const std::string kUtil1More = OlderMore("second line");
const std::string kTool = OlderEntry("TOOL.ZIP", "1233047", "05-06-98", "Newest tool");
const std::string kBackup = OlderEntry("BACKUP.ARJ", "500", "12-31-99", "Nightly backup");
const std::string kSunset = OlderEntry("SUN.GIF", "20", "01-01-00", "Sunset");

// Level 1200; a list without entries and a name cut at its double blank; a
// private area; a CD-ROM area whose private marker 2 makes it public.
std::string FourAreas() {
  return "area Utilities\npath C:\\FILES\\UTIL\\\nlist C:\\FILES\\UTIL\\FILES.LST\nlevel 1200\n"
         "raw " + kUtil1 + "\nraw " + kUtil1More + "\nraw " + kTool + "\n"
         "area Empty Area  (unused)\npath C:\\FILES\\EMPTY\\\nlist C:\\FILES\\EMPTY\\FILES.LST\nlevel 10\n"
         "area Sysop\npath C:\\FILES\\SYSOP\\\nlist C:\\FILES\\SYSOP\\FILES.LST\nlevel 100\nprivate\n"
         "raw " + kBackup + "\n"
         "area Pictures\npath C:\\CD\\PICS\\\nlist C:\\CD\\PICS\\FILES.LST\nlevel 10\ncdrom\nprivate-marker 2\n"
         "raw " + kSunset + "\n";
}

std::string Framed(const std::string& line) { return S("║"_cp) + PadRight(line, 71) + S("║"_cp); }

// Seven lines with the credits and five without. Tests that index into a list rely on the seven:
// the text of an ADDFILE follows at index 7.
std::vector<std::string> Header(bool credits = true) {
  std::string rule(" ");
  rule += Rep("═"_cp, 78);
  std::vector<std::string> lines{rule, Centre("The Old Mill", 78), rule};
  if (credits) {
    lines.push_back(Centre("Zet TriBBS Files List Maker V05.05", 78));
    lines.push_back(Centre("Written by the Zet Software team", 78));
  }
  lines.push_back(kCreatedAtLine);
  lines.push_back(rule);
  return lines;
}

// Kept apart from the rows because DOWNLD writes this head and the foot with no row between them.
const std::vector<std::string> kContentsHead{
    S("                             ╔═══════════════════╗"_cp),
    S("                             ║ Table of Contents ║"_cp),
    S("╔════════════════════════════╩═══════════════════╩═══════════════════════════╗"_cp),
    S("║### ■ File Area Name                           ■   Files   ■     Bytes      ║"_cp),
    S("╟────┬──────────────────────────────────────────┬───────────┬────────────────╢"_cp),
};

// The number is filled with zeros to three digits, so area 1 shows as 001. Counts and sizes come
// in as text and are set to the right. Some tests search for this row inside a whole list instead
// of comparing the list.
std::string ContentsLine(int n, const std::string& name, const std::string& files, const std::string& bytes) {
  return S("║"_cp) + ZeroPad3(n) + S(" │ "_cp) + PadRight(name, 40) + S("│"_cp) + PadLeft(files, 9) + S(" │"_cp) +
         PadLeft(bytes, 14) + S(" ║"_cp);
}

// The form feed is a line of its own after the box, so the first area starts on a new page.
std::vector<std::string> ContentsFoot(const std::string& files, const std::string& bytes) {
  return {S("╟────┴──────────────────────────────────────────┴───────────┴────────────────╢"_cp),
          S("║### ■ File Area Name                           ■"_cp) + PadLeft(files, 9) + S(" ■"_cp) +
              PadLeft(bytes, 14) + S(" ║"_cp),
          S("╚════════════════════════════════════════════════════════════════════════════╝"_cp), "\f"};
}

// Unlike in the table of contents, the area number is written here without leading zeros. The two
// flags only choose the wording: a CD-ROM area can be public or private.
std::vector<std::string> AreaHead(int n, const std::string& level, const std::string& name, bool isPrivate,
                                  bool cdRom) {
  return {S("╔─ Zet FL   v05.05 ─╦─ Area No "_cp) + std::to_string(n),
          S("╠═══════════════════╬════════════════════════════════════════════════════════╗"_cp),
          S("║ "_cp) + PadRight("Level Access " + level, 17) + S("║ "_cp) + PadRight(name, 54) + S("║"_cp),
          S("╟───────────────────╨─────────────────╥──────────────────────────────────────╢"_cp),
          S("║ "_cp) + Centre(isPrivate ? "Private Area" : "Public Area", 36) + S("║ "_cp) +
              Centre(cdRom ? "CD-Rom Area" : "Hard Disk Area", 36) + S(" ║"_cp),
          S("╟─────────────────────────────────────╨──────────────────────────────────────╢"_cp)};
}

// The count comes in with its label, because MKLIST writes "Number Of Files : " and LASTUP "New
// Files : " in the same place.
std::vector<std::string> AreaFoot(const std::string& count, const std::string& bytes) {
  return {S("╟────────────────────────────────────────────────────────────────────────────╢"_cp),
          S("║ "_cp) + PadRight(count, 36) + PadRight("Number Of Bytes : " + bytes, 37) + S("║"_cp),
          S("╚════════════════════════════════════════════════════════════════════════════╝"_cp), "\f"};
}

// The last block of a list, seven lines and no form feed after it. The number of listed areas is
// therefore the fifth line from the end, which the test with two lists in one section uses.
std::vector<std::string> Summary(const std::string& listed, const std::string& split, const std::string& files,
                                 const std::string& bytes) {
  auto boxed = [](const std::string& text) { return S("║"_cp) + Centre(text, 76) + S("║"_cp); };
  return {S("╔════════════════════════════════════════════════════════════════════════════╗"_cp),
          boxed("The Old Mill"), boxed(listed), boxed(split), boxed(files), boxed(bytes),
          S("╚════════════════════════════════════════════════════════════════════════════╝"_cp)};
}

// The two vectors must be different objects, since inserting a vector's own range into itself is
// not allowed.
void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

using CompactLists = CompactRunTest;

TEST_F(CompactLists, MasterListOfEveryAreaByteForByte) {
  Board(FourAreas());
  Config("[MKLIST]\r\nLISTFILE=C:\\LISTS\\ALL.TXT\r\nADDFILE=\r\nAREA=*\r\n");
  RunResult r = Run({"MKLIST"});
  ASSERT_EQ(r.code, 0) << r.output;

  std::vector<std::string> list = Header();
  Append(list, kContentsHead);
  // Two files and 1000 + 1233047 bytes: the list file of this area has three lines, but the second
  // one continues the first entry.
  list.push_back(ContentsLine(1, "Utilities", "2", "1234047"));
  list.push_back(ContentsLine(2, "Empty Area", "0", "0"));
  list.push_back(ContentsLine(3, "Sysop", "1", "500"));
  list.push_back(ContentsLine(4, "Pictures", "1", "20"));
  Append(list, ContentsFoot("4", "1234567"));
  Append(list, AreaHead(1, "1200", "Utilities", false, false));
  Append(list, {Framed(kUtil1), Framed(kUtil1More), Framed(kTool)});
  Append(list, AreaFoot("Number Of Files : 2", "1234047"));
  // An area without entries still gets its head, and a foot with zeros directly below it.
  Append(list, AreaHead(2, "10", "Empty Area", false, false));
  Append(list, AreaFoot("Number Of Files : 0", "0"));
  Append(list, AreaHead(3, "100", "Sysop", true, false));
  list.push_back(Framed(kBackup));
  Append(list, AreaFoot("Number Of Files : 1", "500"));
  // Private marker 2 does not make the area private, so the head has to say public while still
  // naming the CD-ROM.
  Append(list, AreaHead(4, "10", "Pictures", false, true));
  list.push_back(Framed(kSunset));
  Append(list, AreaFoot("Number Of Files : 1", "20"));
  Append(list, Summary("4 Files Areas Listed", "3 Hard Disk Files Areas / 1 CD-Rom Files Areas", "4 Files",
                       "1234567 Bytes"));
  ExpectListFile(C("LISTS/ALL.TXT"), list);
  EXPECT_TRUE(Logged(" + Current Area   : 2"));
  EXPECT_TRUE(Logged("  - Area Name     : Empty Area"));
  EXPECT_TRUE(Logged("  - Area Sec Lvl  : 1200"));
  EXPECT_TRUE(Logged("   CD-Rom Area"));
}

TEST_F(CompactLists, DownloadStatisticsOfThreePublicAreas) {
  std::string areas;
  // The areas differ in their numbers, and only the second is on CD-ROM, which gives the split of
  // 2 to 1 in the summary.
  for (int n = 1; n <= 3; ++n)
    areas += "area Area " + std::to_string(n) + "\npath C:\\F" + std::to_string(n) + "\\\nlist C:\\F" +
             std::to_string(n) + "\\FILES.LST\nlevel 10\n" + (n == 2 ? "cdrom\n" : "") + "raw " + kUtil1 + "\n";
  Board(areas);
  Config("[DOWNLD]\r\nLISTFILE=C:\\LISTS\\DL.TXT\r\nADDFILE=\r\nAREA=*\r\n");
  RunResult r = Run({"downld"});
  ASSERT_EQ(r.code, 0) << r.output;

  std::vector<std::string> list = Header();
  Append(list, kContentsHead);
  // Each area has an entry of 1000 bytes, yet DOWNLD writes no contents rows, entries or area
  // feet, and its totals stay at zero. Only the areas themselves are counted.
  Append(list, ContentsFoot("0", "0"));
  Append(list, AreaHead(1, "10", "Area 1", false, false));
  Append(list, AreaHead(2, "10", "Area 2", false, true));
  Append(list, AreaHead(3, "10", "Area 3", false, false));
  Append(list, Summary("3 Files Areas Listed", "2 Hard Disk Files Areas / 1 CD-Rom Files Areas", "0 New Files",
                       "0 Bytes"));
  ExpectListFile(C("LISTS/DL.TXT"), list);
  EXPECT_TRUE(Logged("■■■ Download Stat List Maker"_cp));
}

TEST_F(CompactLists, LastUploadsWithTheirDebugLines) {
  // Dates relative to today keep the test valid on whatever day it runs: two days old lies inside
  // the window of DATE=7, thirty days outside.
  std::string today = fixture::ListDate(0), recent = fixture::ListDate(-2), old = fixture::ListDate(-30);
  std::string fresh = OlderEntry("FRESH.ZIP", "300", recent, "Two days old");
  std::string stale = OlderEntry("STALE.ZIP", "400", old, "A month old");
  std::string ninety = OlderEntry("NINETY.ZIP", "50", "12-25-97", "Of 1997");
  Board("area Uploads\npath C:\\UP\\\nlist C:\\UP\\FILES.LST\nlevel 10\nraw " + fresh + "\nraw " +
        OlderMore("its second line") + "\nraw " + stale + "\nraw " + OlderMore("not new either") + "\nraw " +
        ninety + "\n");
  Config("[LASTUP]\r\nLISTFILE=C:\\LISTS\\NEW.TXT\r\nADDFILE=\r\nDATE=7\r\nAREA=1\r\n");
  // The third word switches on the log lines for the single dates that are checked further down.
  RunResult r = Run({"LASTUP", "ZETFL.CFG", "debug"});
  ASSERT_EQ(r.code, 0) << r.output;

  std::vector<std::string> list = Header();
  Append(list, kContentsHead);
  list.push_back(ContentsLine(1, "Uploads", "1", "300"));
  Append(list, ContentsFoot("1", "300"));
  Append(list, AreaHead(1, "10", "Uploads", false, false));
  // A continuation line shares the fate of its entry: the one below FRESH is listed, the one below
  // STALE is left out with it.
  Append(list, {Framed(fresh), Framed(OlderMore("its second line"))});
  Append(list, AreaFoot("New Files : 1", "300"));
  Append(list, Summary("1 Files Areas Listed", "1 Hard Disk Files Areas / 0 CD-Rom Files Areas", "1 New Files",
                       "300 Bytes"));
  ExpectListFile(C("LISTS/NEW.TXT"), list);

  // Two-digit years 00-79 are this century's: an upload of this year is new.
  auto day = [](const std::string& mmddyy, int& d, int& m, int& y) {
    // Cuts a date of the form mm-dd-yy by position. Adding 2000 suits the dates made from today;
    // the entry of 1997 is therefore written out below and does not pass through here.
    m = std::stoi(mmddyy.substr(0, 2));
    d = std::stoi(mmddyy.substr(3, 2));
    y = 2000 + std::stoi(mmddyy.substr(6, 2));
  };
  int d, m, y;
  day(today, d, m, y);
  // Dates are compared as one number, day + month * 31 + year * 365. For 12-25-97 that is 25 + 372
  // + 728905 = 729302. Today's date is logged without padding, a file's day and month are padded
  // with blanks.
  EXPECT_TRUE(Logged("   - Today dte : " + std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y) +
                     " = " + std::to_string(d + m * 31 + y * 365)));
  day(recent, d, m, y);
  EXPECT_TRUE(Logged("   - File Date : " + recent + "->" + BlankPad3(d) + "/" + BlankPad3(m) + "/" +
                     std::to_string(y) + " = " + std::to_string(d + m * 31 + y * 365)));
  EXPECT_TRUE(Logged("   - File Date : 12-25-97-> 25/ 12/1997 = " + std::to_string(25 + 12 * 31 + 1997 * 365)));
  std::vector<std::string> log = Log();
  // FRESH gives the one ok, STALE and NINETY the two refusals. The comparison is with whole log
  // lines, so the blank at the end of "===> No " counts.
  EXPECT_EQ(std::count(log.begin(), log.end(), "==> ok.."), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "===> No "), 2);  // the continuation line has no year
}

TEST_F(CompactLists, PrivateIsWholeValueYAndPrivateMarkerTwoIsPublic) {
  Board(FourAreas());
  struct Case {
    std::string line;
    bool sysopListed;
  } cases[] = {{"PRIVATE=y\r\n", false}, {"PRIVATE=Y\r\n", true}, {"", true}, {"PRIVATE=Yes\r\n", false}};
  for (const Case& c : cases) {
    // The PRIVATE line comes first so that it already holds when AREA is read. With no such line
    // private areas are listed, and a value other than a single capital Y, such as Yes, hides
    // them.
    Config("[MKLIST]\r\n" + c.line + "LISTFILE=C:\\LISTS\\ALL.TXT\r\nADDFILE=\r\nAREA=*\r\n");
    ASSERT_EQ(Run({"MKLIST"}).code, 0) << c.line;
    std::string list = ReadBytes(C("LISTS/ALL.TXT"));
    EXPECT_EQ(list.find(S("║003 │ Sysop"_cp)) != std::string::npos, c.sysopListed) << c.line;
    // Pictures stays number 4 even when Sysop is hidden, so the numbers follow the area's place on
    // the board and not the rows listed.
    EXPECT_NE(list.find(S("║004 │ Pictures"_cp)), std::string::npos) << c.line;
  }
}

TEST_F(CompactLists, ANewerLayoutListGivesNoSizesAndNoNewFiles) {
  Board("columns current\narea Newer\npath C:\\NEW\\\nlist C:\\NEW\\FILES.LST\nlevel 10\n"
        "file TODAY.ZIP 123456 today Uploaded today\n");
  Config("[MKLIST]\r\nLISTFILE=C:\\LISTS\\ALL.TXT\r\nADDFILE=\r\nAREA=*\r\n"
         "[LASTUP]\r\nLISTFILE=C:\\LISTS\\NEW.TXT\r\nADDFILE=\r\nDATE=7\r\nAREA=*\r\n");
  ASSERT_EQ(Run({"MKLIST"}).code, 0);
  ASSERT_EQ(Run({"LASTUP"}).code, 0);
  // The entry is still counted as a file, but its size is not read from the newer columns and adds
  // 0 bytes.
  EXPECT_NE(ReadBytes(C("LISTS/ALL.TXT")).find(ContentsLine(1, "Newer", "1", "0")), std::string::npos);
  // The upload carries today's date and is still not counted as new, because its date is not found
  // where the older layout has it.
  EXPECT_NE(ReadBytes(C("LISTS/NEW.TXT")).find(ContentsLine(1, "Newer", "0", "0")), std::string::npos);
}

TEST_F(CompactLists, AddFileIsCopiedEmptyOrEndsTheRunWhenMissing) {
  Board(FourAreas());
  WriteBytes(C("LISTS/HELLO.TXT"), "Hello, callers!\r\n");
  Config("[MKLIST]\r\nLISTFILE=C:\\LISTS\\ALL.TXT\r\nADDFILE=C:\\LISTS\\HELLO.TXT\r\nAREA=2\r\n");
  ASSERT_EQ(Run({"MKLIST"}).code, 0);
  std::vector<std::string> lines = ReadCrLfLines(C("LISTS/ALL.TXT"));
  ASSERT_GT(lines.size(), 8u);
  // The header takes indexes 0 to 6, so the added text comes right after it and before the table
  // of contents.
  EXPECT_EQ(lines[7], "Hello, callers!");
  EXPECT_EQ(lines[8], kContentsHead[0]);

  Config("[MKLIST]\r\nLISTFILE=C:\\LISTS\\ALL.TXT\r\nADDFILE=C:\\LISTS\\NOPE.TXT\r\nAREA=*\r\n");
  RunResult r = Run({"MKLIST"});
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.output.find("ADDFILE line of the Config file\nIncluded file : C:\\LISTS\\NOPE.TXT Not Found ..."),
            std::string::npos)
      << r.output;
  // The lines read after the first run are compared again: a run that stops at ADDFILE must not
  // have replaced the finished list with a partial one.
  EXPECT_EQ(ReadCrLfLines(C("LISTS/ALL.TXT")), lines) << "the previous list stays whole";
}

TEST_F(CompactLists, LinesOutOfOrderEndTheRunByTheRunTimeErrorConvention) {
  Board(FourAreas());
  // The working order is LISTFILE, ADDFILE, AREA. ADDFILE needs the list that LISTFILE opens, and
  // AREA needs the body file that is open once ADDFILE is done. Each case breaks one of these two
  // steps.
  struct Case {
    std::string section, logged;
  } cases[] = {
      {"LISTFILE=C:\\LISTS\\ALL.TXT\r\nAREA=*\r\nADDFILE=\r\n",
       "  ! AREA before ADDFILE : the body file tmplist.tmp is not open"},
      {"ADDFILE=\r\nLISTFILE=C:\\LISTS\\ALL.TXT\r\nAREA=*\r\n", "  ! ADDFILE before LISTFILE : no list is open"},
  };
  for (const Case& c : cases) {
    Config("[MKLIST]\r\n" + c.section);
    RunResult r = Run({"MKLIST"});
    EXPECT_EQ(r.code, 103) << r.output;
    EXPECT_TRUE(Logged(c.logged)) << c.section;
    EXPECT_TRUE(Logged("  ! Run-time error 103 (file not open)")) << c.section;
    // In the first case LISTFILE was already read when the run ended, and even then no unfinished
    // list may be left under the final name.
    EXPECT_FALSE(fs::exists(C("LISTS/ALL.TXT")));
  }
}

TEST_F(CompactLists, ASecondListFileInOneSectionFinishesTheFirstList) {
  Board(FourAreas());
  Config("[MKLIST]\r\nLISTFILE=C:\\LISTS\\ONE.TXT\r\nADDFILE=\r\nAREA=1\r\n"
         "LISTFILE=C:\\LISTS\\TWO.TXT\r\nADDFILE=\r\nAREA=2\r\n");
  ASSERT_EQ(Run({"MKLIST"}).code, 0);
  for (const auto& [list, area, other] : {std::tuple{"ONE.TXT", "Utilities", "Empty Area"},
                                          std::tuple{"TWO.TXT", "Empty Area", "Utilities"}}) {
    std::vector<std::string> lines = ReadCrLfLines(C(std::string("LISTS/") + list));
    ASSERT_GE(lines.size(), 7u);
    // Ending with the lower edge of the summary box shows that the list was completed, also for
    // ONE.TXT, which is closed by the second LISTFILE line.
    EXPECT_EQ(lines.back(), S("╚════════════════════════════════════════════════════════════════════════════╝"_cp));
    // The count of listed areas starts again with the second list; carried over, TWO.TXT would
    // show 2.
    EXPECT_EQ(lines[lines.size() - 5], S("║"_cp) + Centre("1 Files Areas Listed", 76) + S("║"_cp)) << list;
    std::string text = ReadBytes(C(std::string("LISTS/") + list));
    EXPECT_NE(text.find(area), std::string::npos) << list;
    // The body of the first list must not run on into the second, so neither file may name the
    // other's area.
    EXPECT_EQ(text.find(other), std::string::npos) << list;
  }
}

TEST_F(CompactLists, EveryRunLeavesAnEmptyTmplist) {
  Board(FourAreas());
  Config("[MKLIST]\r\nLISTFILE=C:\\LISTS\\ALL.TXT\r\nADDFILE=\r\nAREA=*\r\n");
  ASSERT_EQ(Run({"MKLIST"}).code, 0);
  int found = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir_.path())) {
    // The name is compared without regard to case, and the count below must be exactly one, so two
    // files whose names differ only in case would fail.
    if (UpperCase(entry.path().filename().string()) != "TMPLIST.TMP") continue;
    ++found;
    EXPECT_EQ(fs::file_size(entry.path()), 0u);
  }
  EXPECT_EQ(found, 1);
}

TEST_F(CompactLists, AllRunsMasterLastUploadsAndScreensWithDateCarriedOver) {
  Board(FourAreas());
  // DATE stands only in the MKLIST section. 100000 days are more than 270 years, so the old
  // entries count as new in LASTUP only if the value outlives its section.
  Config("[MKLIST]\r\nDATE=100000\r\nLISTFILE=C:\\LISTS\\ALL.TXT\r\nADDFILE=\r\nAREA=1\r\n"
         "[LASTUP]\r\nLISTFILE=C:\\LISTS\\NEW.TXT\r\nADDFILE=\r\nAREA=1\r\n"
         "[DOWNLD]\r\nLISTFILE=C:\\LISTS\\DL.TXT\r\nADDFILE=\r\nAREA=*\r\n"
         "[SCREEN]\r\nSECLEVEL=10\r\n");
  RunResult r = Run({"ALL"});
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(Logged("■■■ Master Files List Maker"_cp));
  EXPECT_TRUE(Logged("■■■ Last Uploaded Files List Maker"_cp));
  EXPECT_TRUE(Logged("■■■ Custom Screen Maker"_cp));
  // The DOWNLD section is complete and would give a list by itself, so its absence shows that ALL
  // passes it over.
  EXPECT_FALSE(Logged("■■■ Download Stat List Maker"_cp));
  EXPECT_FALSE(fs::exists(C("LISTS/DL.TXT")));
  EXPECT_TRUE(fs::exists(File("dirs10.bbs")));
  // MKLIST's DATE still holds: both entries of 1997 and 1998 are new.
  EXPECT_NE(ReadBytes(C("LISTS/NEW.TXT")).find(ContentsLine(1, "Utilities", "2", "1234047")), std::string::npos);
}

}  // namespace
}  // namespace zet::test
