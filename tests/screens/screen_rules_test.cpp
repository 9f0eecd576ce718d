#include <gtest/gtest.h>

#include "screens/area_rules.h"
#include "screens/drop_file.h"
#include "screens/screen_level.h"

namespace zet {
namespace {

ScreenArea Area(std::int16_t level, bool isPrivate) {
  ScreenArea a;
  a.level = level;
  a.isPrivate = isPrivate;
  return a;
}

TEST(AreaRules, ScreenListsByLevelAndThePrivateFlag) {
  struct Case {
    std::int16_t areaLevel;
    bool isPrivate;
    std::int16_t level;
    bool privateListed;
    bool listed;
  } cases[] = {
      {10, false, 10, true, true}, {11, false, 10, true, false}, {-5, false, 0, false, true},
      {5, true, 10, true, true},   {5, true, 10, false, false},  {50, true, 10, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScreenRuleLists(Area(c.areaLevel, c.isPrivate), c.level, c.privateListed), c.listed)
        << c.areaLevel << " " << c.isPrivate << " " << c.level << " " << c.privateListed;
}

TEST(AreaRules, LogonListsPrivateAreasByAccessAlone) {
  // Unlike the screen rule, the logon rule ignores the level of a private area: 100 is listed at
  // level 10 with access, and 1 is not without it.
  EXPECT_TRUE(LogonRuleLists(Area(100, true), 10, true));
  EXPECT_FALSE(LogonRuleLists(Area(1, true), 10, false));
  EXPECT_TRUE(LogonRuleLists(Area(20, false), 20, false));
  EXPECT_FALSE(LogonRuleLists(Area(21, false), 20, true));
}

TEST(ScreenLevel, WholeNumbersOfSixteenBits) {
  EXPECT_EQ(Whole16("20"), 20);
  EXPECT_EQ(Whole16("  20"), 20);
  EXPECT_EQ(Whole16("-3"), -3);
  EXPECT_EQ(Whole16("TEN"), 0);
  EXPECT_EQ(Whole16(""), 0);
  EXPECT_EQ(Whole16("32767"), 32767);
  // One past the largest 16-bit value gives 0, as text that is no number does, and does not wrap
  // to -32768.
  EXPECT_EQ(Whole16("32768"), 0);
}

TEST(DropFile, LevelTextsThatLeaveTheDisplayDirectory) {
  // Two dots in a row are refused but a single one is accepted, as in "1.2". Path separators, the
  // drive colon, wildcards, control characters and signs such as + and ; are refused too.
  for (const char* bad : {"..\\X", "\\TMP\\X", "/TMP/X", "C:", "..", "1..2", "A\\B", "10*", "1?", "<x>",
                          "1|x", "1\x1b[2J", "1\t", "1\"", "1+2", "1,2", "1;2", "1=2", "[1]"})
    EXPECT_FALSE(NamesScreenInDisplayDirectory(bad)) << bad;
  for (const char* good : {"20", "", "ALL", "1.2", "@USER@", "-3", "LEVEL_10", "\x80"})
    EXPECT_TRUE(NamesScreenInDisplayDirectory(good)) << good;
}

}  // namespace
}  // namespace zet
