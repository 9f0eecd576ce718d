// The two rules a one-letter switch is read by.
#include "config/switches.h"

#include <gtest/gtest.h>

namespace zet {
namespace {

TEST(SwitchesTest, FirstLetterYOrTheWholeValueY) {
  struct Case {
    std::string_view value;
    bool firstLetter, wholeValue;
  } cases[] = {
      {"Y", true, true}, {"YES", true, false}, {"Yes", true, false}, {"y", false, false},
      {"", false, false}, {"N", false, false}, {"NY", false, false}, {" Y", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SwitchOn(c.value), c.firstLetter) << '"' << c.value << '"';
    EXPECT_EQ(WholeValueIsY(c.value), c.wholeValue) << '"' << c.value << '"';
  }
}

}  // namespace
}  // namespace zet
