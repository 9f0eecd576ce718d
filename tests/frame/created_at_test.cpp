// The "List created at" line of lists, pages and screens.
#include <gtest/gtest.h>

#include "frame/created_at.h"

namespace zet {
namespace {

TEST(CreatedAt, NamesTheDayAndMonth) {
  // The last date field is the weekday, counted from Sunday as 0, so 2 reads Tuesday; the clock
  // parts are padded to two digits.
  EXPECT_EQ(CreatedAtText({9, 5, 7, 0}, {1997, 12, 23, 2}),
            "List created at 09:05:07 on Tuesday, December 23, 1997");
  // The fourth time field, 99 here, is neither shown nor rounded into the seconds; the day gets no
  // leading zero.
  EXPECT_EQ(CreatedAtText({23, 59, 0, 99}, {2027, 1, 3, 0}),
            "List created at 23:59:00 on Sunday, January 3, 2027");
  EXPECT_EQ(CreatedAtText({0, 0, 0, 0}, {2026, 5, 30, 6}),
            "List created at 00:00:00 on Saturday, May 30, 2026");
  EXPECT_EQ(CreatedAtText({23, 59, 9, 99}, {2026, 12, 31, 4}),
            "List created at 23:59:09 on Thursday, December 31, 2026");
  EXPECT_EQ(CreatedAtText({0, 0, 0, 0}, {1997, 1, 5, 0}), "List created at 00:00:00 on Sunday, January 5, 1997");
}

}  // namespace
}  // namespace zet
