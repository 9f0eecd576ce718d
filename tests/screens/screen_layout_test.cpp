/*
 * Checks the exact text of the area-list screen: its head, one line for each area, and the closing
 * totals box, colour codes included. Expected lines are put together from code page 437 bytes, one
 * byte to a character, so a string's size is its width in columns once the colour codes are
 * stripped. Default looks come from a fresh ScreenSettings; a test of one option changes it in a
 * local object, so the tests share no state.
 */
#include "screens/screen_layout.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/cp437.h"

namespace zet {
namespace {

std::string S(std::string_view cp) { return std::string(cp); }

// What the caller sees: colour codes take no room.
std::size_t VisibleWidth(const std::string& line) {
  // Only @X and two hex digits are removed: "@X0E  7@X0F" measures 3, while a code such as @CLS@
  // would still count.
  return std::regex_replace(line, std::regex("@X[0-9A-F]{2}"), "").size();
}

// Hour, minute, second and day all have one digit, to show that the time is padded (09:05:03) and
// the day is not. The last date field is the weekday, 0 for Sunday.
ScreenHead Head(bool credits) {
  return {"The Dungeon", credits, ClockTime{9, 5, 3, 0}, CalendarDate{1997, 1, 5, 0}};
}

const std::string kBoxTop = S("╔"_cp) + S("════════════════════════════════════════════════════════════════════════════"_cp) + S("╗"_cp);
const std::string kBoxBottom = S("╚"_cp) + S("════════════════════════════════════════════════════════════════════════════"_cp) + S("╝"_cp);

TEST(ScreenLayout, HeadLinesWithDefaultColours) {
  // Centred text gets the odd blank on its left: "The Dungeon" has 11 characters, which leaves 65
  // of the 76 inner columns, split 33 and 32.
  std::vector<std::string> want = {
      "@CLS@@MOREON@",
      std::string(24, ' ') + "Zet TriBBS Custom Screen V10.25" + std::string(23, ' '),
      std::string(23, ' ') + "Written by the Zet Software team" + std::string(23, ' '),
      std::string(14, ' ') + "List created at 09:05:03 on Sunday, January 5, 1997" + std::string(13, ' '),
      kBoxTop,
      S("║"_cp) + "@X1F" + std::string(33, ' ') + "The Dungeon" + std::string(32, ' ') + "@X0F" + S("║"_cp),
      kBoxBottom,
      std::string(29, ' ') + S("╔═══════════════════╗"_cp),
      std::string(29, ' ') + S("║ @X4FTable of Contents@X0F ║"_cp),
      S("╔════════════════════════════╩═══════════════════╩═══════════════════════════╗"_cp),
      S("║@X0E###@X0F   @X0AFile Area Name                          @X0F   @X0C  Files  @X0F   @X0C    Bytes     @X0F ║"_cp),
      kBoxBottom,
      " ",
  };
  std::vector<std::string> got = HeadLines(ScreenSettings{}, Head(true));
  EXPECT_EQ(got, want);
  // Indexes 7 and 8 are the upper part of the small box, 29 blanks and 21 characters, so they end
  // at column 50. The first line holds only codes and the last a single blank.
  for (std::size_t i = 1; i + 1 < got.size(); ++i)
    if (i != 7 && i != 8) {
      EXPECT_EQ(VisibleWidth(got[i]), 78u) << "line " << i + 1;
    }
}

TEST(ScreenLayout, NoCreditsPutsTheDateRightAfterTheClearCode) {
  std::vector<std::string> got = HeadLines(ScreenSettings{}, Head(false));
  ASSERT_EQ(got.size(), 11u);
  EXPECT_EQ(got[0], "@CLS@@MOREON@");
  EXPECT_NE(got[1].find("List created at 09:05:03"), std::string::npos);
}

// An area name is a field of 41 bytes filled up with NULs, which AreaLine must show as blanks:
// "Utilities" is 9 characters and 32 NULs.
std::string Name41(std::string_view text) {
  std::string name(text);
  name.resize(41, '\0');
  return name;
}

TEST(ScreenLayout, AreaLinesByKind) {
  const std::string name = Name41("Utilities");
  const std::string shown = "Utilities" + std::string(32, ' ');
  struct Case {
    bool isPrivate, offLine;
    std::string want;
  } cases[] = {
      {false, false,
       " @X0E  7@X0F   @X0A" + shown + "@X0F  @X0C        3@X0F   @X0C         1,500@X0F"},
      {false, true,
       "O@X0E  7@X0F   @X0A" + shown + "@X0F  @X0C        3@X0F   @X0C         1,500@X0F"},
      {true, false,
       "P@X0C  7@X0F   @X0C" + shown + "@X0F  @X0C        3@X0F   @X0C         1,500@X0F"},
      {true, true,
       "P@X0C  7@X0F   @X0C" + shown + "@X0F  @X0C        3@X0F   @X0C         1,500@X0F"},
  };
  // Private wins over off-line: with both set the mark is P, and the number and name take the
  // private colour.
  for (const Case& c : cases) {
    std::string got = AreaLine(ScreenSettings{}, {7, name, {3, 1500}, c.isPrivate, c.offLine});
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(VisibleWidth(got), 76u);
  }
}

TEST(ScreenLayout, PrivateColourTakesEveryColumn) {
  ScreenSettings s;
  s.AreaColour = "@X01";
  s.NameColour = "@X02";
  s.FileColour = "@X03";
  s.ByteColour = "@X04";
  s.PrivateColour = "@X4E";
  std::string ordinary = AreaLine(s, {12, Name41("A"), {}, false, false});
  std::string hidden = AreaLine(s, {12, Name41("A"), {}, true, false});
  // The first character is left out because it differs by design, a blank against P. The pattern
  // spares @X0F, which ends each column in both lines.
  EXPECT_EQ(std::regex_replace(ordinary, std::regex("@X0[1-4]"), "@X4E").substr(1), hidden.substr(1));
  EXPECT_EQ(hidden.find("@X0"), hidden.find("@X0F"));
}

TEST(ScreenLayout, SeparatorStandsBetweenAllColumns) {
  ScreenSettings s;
  s.Separator = S("│"_cp);
  const std::string bar = S("│"_cp);
  std::string area = AreaLine(s, {1, Name41("Games"), {0, 0}, false, false});
  // The separator takes the place of one blank in each gap, so the columns stay where they are.
  EXPECT_EQ(area, " @X0E  1@X0F " + bar + " @X0A" + "Games" + std::string(36, ' ') + "@X0F" + bar +
                      " @X0C        0@X0F " + bar + " @X0C             0@X0F");
  // Index 10 is the column heading, after the three credit and date lines, the name box and the
  // top of the small box.
  std::string heading = HeadLines(s, Head(true))[10];
  std::vector<std::string> totals = TotalsLines(s, {0, 0});
  for (const std::string& line : {area, heading, totals[2]}) {
    std::size_t bars = 0;
    for (std::size_t at = line.find(bar); at != std::string::npos; at = line.find(bar, at + 1)) ++bars;
    EXPECT_EQ(bars, 3u) << line;
  }
}

TEST(ScreenLayout, TotalsBoxEndsWithTheTabLine) {
  std::vector<std::string> want = {
      "@MORE@",
      kBoxTop,
      S("║@X0E###@X0F   @X0AFile Area Name                          @X0F   @X0C        0@X0F   @X0C             0@X0F ║"_cp),
      kBoxBottom,
      "\t",
  };
  EXPECT_EQ(TotalsLines(ScreenSettings{}, {}), want);
}

TEST(ScreenLayout, CountsBeyondThirtyTwoBitsAndWiderThanTheirColumns) {
  // 2,999,999,997 is past the signed 32-bit limit of 2,147,483,647 and still fits the 14 columns
  // with one blank before it.
  std::vector<std::string> totals = TotalsLines(ScreenSettings{}, {1'200'000, 2'999'999'997});
  EXPECT_NE(totals[2].find("@X0C1,200,000@X0F"), std::string::npos);
  EXPECT_NE(totals[2].find("@X0C 2,999,999,997@X0F"), std::string::npos);
  // A number too wide for its column is printed whole and pushes the rest to the right: 1234 needs
  // 4 places of 3, and 123,456,789 needs 11 of 9.
  std::string area = AreaLine(ScreenSettings{}, {1234, Name41("X"), {123'456'789, 12'345'678'901}, false, false});
  EXPECT_NE(area.find(" @X0E1234@X0F"), std::string::npos);
  EXPECT_NE(area.find("@X0C123,456,789@X0F"), std::string::npos);
  EXPECT_NE(area.find("@X0C12,345,678,901@X0F"), std::string::npos);
}

}  // namespace
}  // namespace zet
