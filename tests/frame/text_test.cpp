#include "frame/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace zet {
namespace {

TEST(Padding, WidthIsNPlusOneAndLongerTextsStay) {
  EXPECT_EQ(PadRight("PATH", 10), "PATH       ");
  EXPECT_EQ(PadRight("", 3), "    ");
  EXPECT_EQ(PadRight("ABCDEFGHIJK", 10), "ABCDEFGHIJK");
  EXPECT_EQ(PadLeft("12", 9), "        12");
  // The explicit length keeps the NUL inside the string; padding turns it into a blank, while
  // StripBlanks removes it along with the blanks, even between letters.
  EXPECT_EQ(PadRight(std::string("A\0B", 3), 3), "A B ");
  EXPECT_EQ(StripBlanks(std::string(" A\0B ", 5)), "AB");
}

TEST(Texts, StripBlanksKeepsAllButBlanksAndNuls) {
  // Record fields of lengths around eight-byte words, blanks and NULs around
  // the characters kept: none, one at either end or at either side of a
  // word's edge, the first and the last, or every one.
  for (std::size_t length : {0, 7, 8, 9, 16, 17}) {
    for (int fill : {0, 1, 2}) {  // blanks, NULs, both in turn
      std::vector<std::vector<std::size_t>> kept = {{},   {0},  {6},        {7},           {8}, {15},
                                                    {16}, {length - 1}, {0, length - 1}, {}};
      for (std::size_t k = 0; k < length; ++k) kept.back().push_back(k);
      for (const std::vector<std::size_t>& at : kept) {
        std::string text, expected;
        for (std::size_t k = 0; k < length; ++k) {
          bool keep = std::find(at.begin(), at.end(), k) != at.end();
          char blank = fill == 1 || (fill == 2 && k % 2 == 1) ? '\0' : ' ';
          text += keep ? static_cast<char>('a' + k) : blank;
          if (keep) expected += text.back();
        }
        EXPECT_EQ(StripBlanks(text), expected) << length << " " << fill << " " << at.size();
      }
    }
  }
  EXPECT_EQ(StripBlanks("A B\tC"), "AB\tC");
}

TEST(Centre, OddTextsGetTheExtraBlankOnTheLeft) {
  // Seven blanks are left over from 10 - 3: four go left, three right.
  EXPECT_EQ(Centre("ABC", 10), "    ABC   ");
  EXPECT_EQ(Centre("ABCD", 10), "   ABCD   ");
  EXPECT_EQ(Centre("", 6), "      ");
  std::string odd(31, 'x');
  EXPECT_EQ(Centre(odd, 76), std::string(23, ' ') + odd + std::string(22, ' '));
  EXPECT_EQ(Centre(std::string(80, 'x'), 76), std::string(80, 'x'));
}

TEST(Numbers, FixedWidthsAndThousands) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {ZeroPad2(5), "05"},          {ZeroPad2(12), "12"},         {ZeroPad2(123), "123"},
      {ZeroPad3(7), "007"},         {ZeroPad3(42), "042"},        {ZeroPad3(0), "000"},
      {ZeroPad3(1234), "1234"},     {BlankPad3(7), "  7"},        {BlankPad3(42), " 42"},
      {BlankPad3(0), "  0"},        {BlankPad3(1234), "1234"},    {GroupThousands(999), "999"},
      {GroupThousands(1000), "1,000"}, {GroupThousands(1234567), "1,234,567"},
      {GroupThousands(0), "0"},     {GroupThousands(100000), "100,000"}, {GroupThousands(12), "12"},
      {GroupThousands(2147483647), "2,147,483,647"},
      // the sign counts as a digit
      {GroupThousands(-12), "-12"}, {GroupThousands(-123), "-,123"}, {GroupThousands(-1234), "-1,234"},
      {GroupThousands(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Texts, CaseAndBlanks) {
  EXPECT_EQ(UpperCase("abz\x82{"), "ABZ\x82{");
  EXPECT_EQ(CutAtDoubleBlank("Files list  (new)"), "Files list");
  EXPECT_EQ(CutAtDoubleBlank("A B C"), "A B C");
  EXPECT_EQ(RemoveChar("a-b-c", '-'), "abc");
  EXPECT_EQ(Cut255(std::string(300, 'x')).size(), 255u);
}

TEST(Texts, RepeatWritesThePieceCountTimes) {
  EXPECT_EQ(Repeat("=", 3), "===");
  EXPECT_EQ(Repeat("ab", 3), "ababab");
  EXPECT_EQ(Repeat("=", 0), "");
  EXPECT_EQ(Repeat("ab", -2), "");
  EXPECT_EQ(Repeat("", 5), "");
}

// Leading blanks and one sign are accepted, but a trailing blank, a comma, a letter or a value
// outside 32 bits fails the whole text instead of yielding the digits before it.
TEST(WholeNumbers, OnlyAWholeNumberReads) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  } cases[] = {
      {"45", true, 45},   {"  700", true, 700}, {"-5", true, -5},    {"0", true, 0},
      {"", false, 0},     {"TEN", false, 0},    {"10A", false, 0},   {"1,200", false, 0},
      {"12 ", false, 0},  {"99999999999", false, 0},
      // The ends of the 32-bit range, a sign alone, and leading zeros past
      // what a machine word could hold without them.
      {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1}, {"2147483648", false, 0},
      {"+", false, 0},     {" -0", true, 0},     {"+12", true, 12},
      {"0000000000000000000000042", true, 42},   {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    std::int32_t value = 0;
    EXPECT_EQ(ParseWholeNumber(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
    // Runs for the failing rows too, so their value has to be 0, which NumberOrZero gives for
    // unreadable text.
    EXPECT_EQ(NumberOrZero(c.text), c.value) << c.text;
  }
}

TEST(BitIsSet, BitsCountFromTheLowestOfTheFirstByte) {
  std::string bits(1, '\x05');
  EXPECT_TRUE(BitIsSet(bits, 0));
  EXPECT_FALSE(BitIsSet(bits, 1));
  EXPECT_TRUE(BitIsSet(bits, 2));
  // Bit 9 lies in a second byte that the string does not have, and reads as clear.
  EXPECT_FALSE(BitIsSet(bits, 9));
  EXPECT_TRUE(BitIsSet(std::string("\x00\x01", 2), 8));
}

TEST(ShowControls, ControlCharactersBecomeCaretLetters) {
  // A control byte shows as a caret and the byte XOR 0x40: 0x1b gives [, 0x7f gives ? and NUL
  // gives @.
  EXPECT_EQ(ShowControls(std::string("20\x1b[2J\t\x7f\0x", 10)), "20^[[2J^I^?^@x");
  EXPECT_EQ(ShowControls("Level 20 \xB3"), "Level 20 \xB3") << "CP437 text stays";
}

}  // namespace
}  // namespace zet
