#include "platform/line_ends.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zet {
namespace {

/// The rule byte by byte: a CR or a LF ends a line.
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

std::vector<std::string> RandomTexts() {
  // bytes near CR and LF in value too, and bytes with the high bit set
  std::mt19937 random(7);
  const std::string alphabet = "\r\n\x0c\x0b\x0e\x8d\x8a\xff a0";
  std::vector<std::string> texts = {"", "\r", "\n", "\r\n", std::string(64, '\r'), std::string(63, 'a') + "\r\n"};
  for (std::size_t size : {1, 63, 64, 65, 127, 128, 129, 64 * 40 + 17}) {
    std::string text(size, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    texts.push_back(text);
  }
  return texts;
}

// Both forms find every CR and LF of a window and nothing else.
TEST(LineEndsTest, EachFormFindsEveryCrAndLf) {
  for (const std::string& text : RandomTexts()) {
    for (std::size_t at = 0; at + 64 <= text.size(); at += 64) {
      std::uint64_t expected = 0;
      for (int k = 0; k < 64; ++k)
        if (IsLineEnd(text[at + k])) expected |= std::uint64_t{1} << k;
      EXPECT_EQ(LineEndBitsPlain(text.data() + at), expected);
      EXPECT_EQ(LineEndBitsSse2(text.data() + at), expected);
    }
  }
}

// The lines taken from a text are those the byte rule finds, up to a full
// room or a line over the longest, and what is left starts the next line.
TEST(LineEndsTest, SplitLinesTakesTheLinesThatEndInTheText) {
  std::vector<std::string> texts = RandomTexts();
  texts.push_back(std::string(300, 'L') + "\r\nshort\r\n");
  for (const std::string& text : texts) {
    for (std::size_t maxLine : {std::size_t{0}, std::size_t{3}, std::size_t{255}}) {
      for (std::size_t roomSize : {std::size_t{1}, std::size_t{5}, std::size_t{4096}}) {
        std::vector<std::string> expected;
        std::size_t start = 0, i = 0;
        for (; i < text.size(); ++i) {
          if (!IsLineEnd(text[i])) continue;
          if (expected.size() == roomSize || i - start > maxLine) break;
          expected.push_back(text.substr(start, i - start));
          if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
          start = i + 1;
        }
        std::vector<std::string_view> room(roomSize);
        SplitText split = SplitLines(text, maxLine, room);
        EXPECT_EQ(std::vector<std::string>(room.begin(), room.begin() + split.lines), expected);
        EXPECT_EQ(split.taken, start);
      }
    }
  }
}

TEST(LineEndsTest, FirstLineEndIsTheFirstCrOrLf) {
  for (const std::string& text : RandomTexts()) {
    std::size_t expected = text.find_first_of("\r\n");
    EXPECT_EQ(FirstLineEnd(text), expected == std::string::npos ? text.size() : expected);
    for (std::size_t from : {std::size_t{1}, std::size_t{60}})
      if (from < text.size()) {
        std::string_view rest = std::string_view(text).substr(from);
        std::size_t found = rest.find_first_of("\r\n");
        EXPECT_EQ(FirstLineEnd(rest), found == std::string_view::npos ? rest.size() : found);
      }
  }
}

}  // namespace
}  // namespace zet
