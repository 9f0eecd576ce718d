/*
 * Works out a finished list from the same BoardArea values that describe the board on disk, so the
 * expectation does not depend on reading any FILES.LST. Entry, More and Raw make the lines,
 * BoardDescription turns the areas into text for the fixture builder, and ExpectedList lays out
 * the list for the chosen ListOptions. ExpectListFile then compares that with the file, after
 * settling the one line that depends on the clock. Box characters are single CP437 bytes here, so
 * a string's size is also its width in columns.
 */
#pragma once
// A test board for the list makers and the master or last-uploaded list it
// must give, built line by line from the list's layout: header, table of
// contents, area blocks, summary box.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "boardfixture/board_fixture.h"
#include "boardfixture/list_date.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "support/e2e.h"

namespace zet::test {

/// One FILES.LST line and what the lists make of it.
struct ListLine {
  std::string text;
  std::int64_t size = 0;   ///< what an entry line adds to the bytes
  // Day 0 lies before the oldest day of a last-uploads window, so an undated entry appears in
  // master lists only.
  std::int64_t day = 0;    ///< its day number; 0 for lines without a date
};

/// day + month * 31 + year * 365 of the day `offset` days from today.
inline std::int64_t DayNumberFromToday(int offset) {
  fixture::Date d = fixture::DayFromToday(offset);
  // The numbers leave gaps after short months. Without the year part, 30 April is 30 + 124 = 154
  // and 1 May is 1 + 155 = 156, so these neighbours count as two days apart in a DATE window.
  return d.day + d.month * 31 + static_cast<std::int64_t>(d.year) * 365;
}

/// A standard 76-character entry dated `offset` days from today.
inline ListLine Entry(std::string_view name, std::int64_t size, int offset, std::string_view text) {
  // One offset gives both the printed date and the day number, so the text and the window check
  // cannot disagree.
  return {fixture::EntryLine(name, size, fixture::ListDate(offset), text), size, DayNumberFromToday(offset)};
}
inline ListLine More(std::string_view text) { return {fixture::ContinuationLine(text)}; }
inline ListLine Raw(std::string text, std::int64_t size = 0) { return {std::move(text), size}; }

// ExpectedList takes lines from Normal areas only. The other two places give an area with 0 files,
// whatever its lines hold.
enum class ListPlace { Normal, NoDrive, Missing };

struct BoardArea {
  std::string name;  ///< at most 41 characters
  int level = 10;
  bool isPrivate = false, cdRom = false, offLine = false, nulPaddedName = false;
  ListPlace list = ListPlace::Normal;
  std::vector<ListLine> lines{};
};

/// The board description for the fixture builder: areas 1..n on drive C:.
inline std::string BoardDescription(const std::vector<BoardArea>& areas) {
  std::string d = "bbs C:\\TRIBBS\\\nusers 2\n";
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const BoardArea& a = areas[i];
    // Directories are numbered from 1, as are the area numbers in ListOptions::areas.
    std::string dir = "\\FILES\\A" + std::to_string(i + 1) + "\\";
    d += "area " + a.name + "\n";
    d += "path C:" + dir + "\n";
    d += "list " + std::string(a.list == ListPlace::NoDrive ? "" : "C:") + dir + "FILES.LST\n";
    d += "level " + std::to_string(a.level) + "\n";
    if (a.isPrivate) d += "private\n";
    if (a.cdRom) d += "cdrom\n";
    if (a.offLine) d += "offline\n";
    if (a.nulPaddedName) d += "nul-pad name\n";
    if (a.list == ListPlace::Missing) d += "list-missing\n";
    for (const ListLine& line : a.lines) d += "raw " + line.text + "\n";
  }
  return d;
}

struct ListOptions {
  std::string board = "The Test Board";
  bool credits = true;
  bool lastUp = false;
  std::int64_t window = 0;  ///< DATE
  int maxDesc = 0;          ///< MAXDESC
  bool privateListed = false;
  std::vector<std::string> addFile;  ///< lines poured in after the header
  // Order matters, and an area walked twice is listed and counted twice.
  std::vector<int> areas;            ///< the area numbers the AREA lines walk
};

inline std::string Rep(std::string_view piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}
inline std::string S(std::string_view cp437) { return std::string(cp437); }

/// Stands for the "List created at" line, which the run's clock decides.
inline const std::string kCreatedAtLine = "<created at>";

/// Every line of the finished list, as the layout gives it.
inline std::vector<std::string> ExpectedList(const std::vector<BoardArea>& board, const ListOptions& o) {
  // The rule is 79 columns wide with its leading blank, while the tables and boxes below are 78.
  const std::string rule = " " + Rep("═"_cp, 78);
  std::vector<std::string> head{rule, Centre(o.board, 78), rule};
  if (o.credits) {
    head.push_back(Centre("Zet TriBBS Files List Maker V10.25", 78));
    head.push_back(Centre("Written by the Zet Software team", 78));
  }
  head.push_back(kCreatedAtLine);
  head.push_back(rule);
  head.insert(head.end(), o.addFile.begin(), o.addFile.end());
  // 29 blanks put the corners of this small box in columns 30 and 50, right above the two "╩" of
  // the table's top edge.
  head.push_back(std::string(29, ' ') + S("╔"_cp) + Rep("═"_cp, 19) + S("╗"_cp));
  head.push_back(std::string(29, ' ') + S("║ Table of Contents ║"_cp));
  head.push_back(S("╔"_cp) + Rep("═"_cp, 28) + S("╩"_cp) + Rep("═"_cp, 19) + S("╩"_cp) + Rep("═"_cp, 27) +
                 S("╗"_cp));
  head.push_back(S("║### ■ File Area Name"_cp) + std::string(27, ' ') + S("■   Files   ■"_cp) + "     Bytes      " +
                 S("║"_cp));
  head.push_back(S("╟────┬"_cp) + Rep("─"_cp, 42) + S("┬───────────┬────────────────╢"_cp));

  // One walk fills both halves: contents rows go to head, area blocks to body. The contents table
  // can be closed only after the loop, when the totals are known.
  std::vector<std::string> body;
  int listed = 0, hardDisk = 0, cdRom = 0, onLine = 0, offLine = 0;
  std::int64_t totalFiles = 0, totalBytes = 0;
  std::int64_t oldest = DayNumberFromToday(0) - o.window;
  for (int n : o.areas) {
    // Numbers outside the board are passed over without a trace, not even in the count of listed
    // areas.
    if (n < 1 || n > static_cast<int>(board.size())) continue;
    const BoardArea& a = board[n - 1];
    if (a.isPrivate && !o.privateListed) continue;
    // Counted before the files are, so empty areas are included. The hard disk, CD-ROM, on-line
    // and off-line counts below cover only areas with files and may add up to less.
    ++listed;
    // The subtraction is unsigned: a name over 41 characters would ask for an enormous string and
    // throw.
    std::string name = a.name + std::string(41 - a.name.size(), ' ');
    std::int64_t files = 0, bytes = 0;
    std::vector<std::string> block;
    bool inListedEntry = false;
    int more = 0;
    for (const ListLine& line : a.list == ListPlace::Normal ? a.lines : std::vector<ListLine>{}) {
      // An empty line is not a continuation; it counts as an entry of its own.
      bool continuation = !line.text.empty() && line.text[0] == ' ';
      if (continuation) {
        ++more;
        if (inListedEntry && (o.maxDesc == 0 || more < o.maxDesc))
          block.push_back(S("║"_cp) + PadRight(line.text, o.lastUp ? 71 : 72) + S("║"_cp));
        continue;
      }
      // The oldest day itself still belongs to the window.
      inListedEntry = !o.lastUp || line.day >= oldest;
      if (!inListedEntry) continue;
      more = 0;
      ++files;
      bytes += line.size;
      // PadRight fills to one column more than its argument, here 72, so a short entry closes at
      // column 74. A standard entry of 76 characters is already longer and closes at 78.
      block.push_back(S("║"_cp) + PadRight(line.text, 71) + S("║"_cp));
    }
    // PadLeft also gives one column more than its argument: 10 and 15 here, which with the blanks
    // fill the 11 and 16 columns under the table's rules.
    head.push_back(S("║"_cp) + ZeroPad3(n) + S(" │ "_cp) + name + S("│"_cp) + PadLeft(GroupThousands(files), 9) +
                   " " + S("│"_cp) + PadLeft(GroupThousands(bytes), 14) + S(" ║"_cp));
    totalFiles += files;
    totalBytes += bytes;
    // An area without files keeps its contents row but gets no block in the body.
    if (files == 0) continue;
    (a.cdRom ? cdRom : hardDisk)++;
    (a.offLine ? offLine : onLine)++;
    body.push_back(S("╔─ Zet FL   v10.25 ─╦─ Area No "_cp) + std::to_string(n));
    body.push_back(S("╠"_cp) + Rep("═"_cp, 19) + S("╬"_cp) + Rep("═"_cp, 56) + S("╗"_cp));
    body.push_back(S("║ "_cp) + PadRight("Level Access " + GroupThousands(a.level), 17) + S("║ "_cp) +
                   PadRight(name, 54) + S("║"_cp));
    body.push_back(S("╟"_cp) + Rep("─"_cp, 19) + S("╨─────╥"_cp) + Rep("─"_cp, 25) + S("╥"_cp) +
                   Rep("─"_cp, 24) + S("╢"_cp));
    body.push_back(S("║ "_cp) + Centre(a.isPrivate ? "Private Area" : "Public Area", 24) + S("║ "_cp) +
                   Centre(a.cdRom ? "CD-Rom Area" : "Hard Disk Area", 24) + S("║ "_cp) +
                   Centre(a.offLine ? "Off-Line Area" : "On-Line Area", 22) + S(" ║"_cp));
    body.push_back(S("╟"_cp) + Rep("─"_cp, 25) + S("╨"_cp) + Rep("─"_cp, 25) + S("╨"_cp) + Rep("─"_cp, 24) +
                   S("╢"_cp));
    body.insert(body.end(), block.begin(), block.end());
    body.push_back(S("╟"_cp) + Rep("─"_cp, 76) + S("╢"_cp));
    std::string count = (o.lastUp ? "New Files : " : "Number Of Files : ") + GroupThousands(files);
    body.push_back(S("║ "_cp) + PadRight(count, 36) + PadRight("Number Of Bytes : " + GroupThousands(bytes), 37) +
                   S("║"_cp));
    body.push_back(S("╚"_cp) + Rep("═"_cp, 76) + S("╝"_cp));
    body.push_back("\f");
  }
  head.push_back(S("╟────┴"_cp) + Rep("─"_cp, 42) + S("┴───────────┴────────────────╢"_cp));
  head.push_back(S("║### ■ File Area Name"_cp) + std::string(27, ' ') + S("■"_cp) +
                 PadLeft(GroupThousands(totalFiles), 9) + S(" ■"_cp) + PadLeft(GroupThousands(totalBytes), 14) +
                 S(" ║"_cp));
  head.push_back(S("╚"_cp) + Rep("═"_cp, 76) + S("╝"_cp));
  head.push_back("\f");

  auto boxed = [](const std::string& text) { return S("║"_cp) + Centre(text, 76) + S("║"_cp); };
  body.push_back(S("╔"_cp) + Rep("═"_cp, 76) + S("╗"_cp));
  body.push_back(boxed(o.board));
  body.push_back(boxed(std::to_string(listed) + " Files Areas Listed"));
  body.push_back(boxed(std::to_string(hardDisk) + " Hard Disk Files Areas / " + std::to_string(cdRom) +
                       " CD-Rom Files Areas"));
  body.push_back(boxed(std::to_string(onLine) + " On-Line Files Areas / " + std::to_string(offLine) +
                       " Off-Line Files Areas"));
  body.push_back(boxed(GroupThousands(totalFiles) + (o.lastUp ? " New Files" : " Files")));
  body.push_back(boxed(GroupThousands(totalBytes) + " Bytes"));
  body.push_back(S("╚"_cp) + Rep("═"_cp, 76) + S("╝"_cp));

  head.insert(head.end(), body.begin(), body.end());
  return head;
}

/// The list file byte for byte: the expected lines with CR LF after each;
/// the "List created at" line only by its form.
inline void ExpectListFile(const std::filesystem::path& file, std::vector<std::string> expected) {
  // A fatal failure leaves only this function; the calling test carries on.
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  std::vector<std::string> actual = ReadCrLfLines(file);
  static const std::regex kCreatedAt(
      " *List created at [0-2][0-9]:[0-5][0-9]:[0-5][0-9] on [A-Z][a-z]+day, [A-Z][a-z]+ [1-9][0-9]?, "
      "20[0-9][0-9] *");
  // Stops at the shorter of the two; missing or extra lines show up in the full comparison below.
  for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    if (expected[i] != kCreatedAtLine) continue;
    EXPECT_TRUE(std::regex_match(actual[i], kCreatedAt)) << actual[i];
    EXPECT_EQ(actual[i].size(), 78u);
    // Once its form and width are checked, the real line replaces the marker, so the full
    // comparison cannot fail on the time of day.
    expected[i] = actual[i];
  }
  std::string want = CrLfText(expected), got = ReadBytes(file);
  // Converted to UTF-8 so that a mismatch prints its box characters legibly.
  EXPECT_EQ(Cp437ToUtf8(got), Cp437ToUtf8(want));
}

}  // namespace zet::test
