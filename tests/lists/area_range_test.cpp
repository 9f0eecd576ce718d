// AREA values as ranges of file-area numbers.
#include <gtest/gtest.h>

#include "lists/area_range.h"

namespace zet {
namespace {

TEST(AreaRangeTest, ValuesBecomeRanges) {
  struct Case {
    std::string_view value;
    std::int32_t count, first, last;
  } cases[] = {
      {"*", 1200, 1, 1200},  // every record
      {"5-*", 40, 5, 40},    // to the last record
      {"10-3", 40, 10, 3},   // walks nothing
      {"3-999", 40, 3, 40},  // lowered to the count
      {"50-60", 40, 40, 40}, // both ends lowered
      {"0", 40, 0, 0},       // names no record
      {"41", 40, 41, 41},    // a single number is not lowered
      {"7", 40, 7, 7},
      {"-5", 40, 0, 5},      // an empty lower end reads as 0
      {"2-", 40, 2, 0},
      {"X-4", 40, 0, 4},     // what is not a number reads as 0
      {"TEN", 40, 0, 0},
      {"*", 0, 1, 0},        // a board without areas
  };
  for (const Case& c : cases) {
    AreaRange range = ParseAreaRange(c.value, c.count);
    EXPECT_EQ(range.first, c.first) << c.value;
    EXPECT_EQ(range.last, c.last) << c.value;
  }
}

}  // namespace
}  // namespace zet
