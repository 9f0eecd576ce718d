// LASTUP's new-file test: day numbers of the list dates against today's.
#include <gtest/gtest.h>

#include <string>

#include "boardfixture/board_fixture.h"
#include "lists/new_files.h"

namespace zet {
namespace {

std::string Dated(std::string_view date) { return fixture::EntryLine("FILE.ZIP", 1000, date, "A file"); }

TEST(NewFilesTest, EntriesWithinTheWindowAreNew) {
  struct Case {
    CalendarDate today;
    std::string_view setting;
    std::string line;
    bool isNew;
  } cases[] = {
      {{1997, 12, 25}, "0", Dated("12-25-97"), true},  // only today with 0
      {{1997, 12, 25}, "0", Dated("12-24-97"), false},
      {{1997, 12, 25}, "", Dated("12-24-97"), false},     // empty reads as 0
      {{1997, 12, 25}, "TEN", Dated("12-24-97"), false},  // not a number reads as 0
      {{1997, 12, 25}, "1", Dated("12-24-97"), true},
      {{1997, 12, 25}, "0", Dated("12-26-97"), true},  // a later date counts
      // day + month * 31 + year * 365 is no calendar count: 5 days apart here
      {{1998, 1, 1}, "7", Dated("12-20-97"), true},
      // two-digit years 00 to 79 are this century's
      {{2026, 12, 22}, "7", Dated("12-20-26"), true},
      {{2026, 12, 22}, "7", Dated("12-20-99"), false},
      {{2000, 1, 5}, "10", Dated("01-01-00"), true},
      {{2000, 1, 5}, "10", Dated("12-31-99"), true},
      {{2079, 6, 1}, "0", Dated("06-01-79"), true},
      {{2080, 6, 1}, "0", Dated("06-01-80"), false},  // 80 is 1980
      // a line without a readable date is dated day 0 of month 0, 1900
      {{1997, 12, 25}, "99999", fixture::ContinuationLine("more text"), true},
      {{1997, 12, 25}, "35000", fixture::ContinuationLine("more text"), false},
      {{1997, 12, 25}, "35000", "", false},
      {{1997, 12, 25}, "2147483647", Dated("01-01-80"), true},  // no overflow
  };
  for (const Case& c : cases) {
    NewFileWindow window = NewFileWindowOf(c.today, c.setting);
    EXPECT_EQ(IsNewEntry(c.line, kFullListColumns, window), c.isNew) << c.line << " DATE=" << c.setting;
  }
}

TEST(NewFilesTest, TodaysDayNumberUsesTheFourDigitYear) {
  EXPECT_EQ(NewFileWindowOf({1997, 12, 25}, "7").today, 25 + 12 * 31 + 1997 * 365);
  EXPECT_EQ(NewFileWindowOf({1997, 12, 25}, "7").oldest, 25 + 12 * 31 + 1997 * 365 - 7);
}

}  // namespace
}  // namespace zet
