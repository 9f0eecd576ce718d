// FILES.LST fields: each edition's columns, and the date told at once held
// against the plain rule.
#include "lists/entry_fields.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>


namespace zet {
namespace {

TEST(EntryFieldsTest, EachEditionReadsSizeAndDateFromItsOwnColumns) {
  // name 1-12; full: size 13-21, date 23-30; compact: size 14-22, date 25-32
  const std::string full = "ARJ250A.EXE " "    12345" " " "12-25-97" " Archiver";
  const std::string compact = "ARJ250A.EXE " " " "    12345" "  " "12-25-97" " Archiver";
  struct Case {
    ListColumns columns;
    std::string line;
    std::int32_t size;
    int month, day, year;
  } cases[] = {
      {kFullListColumns, full, 12345, 12, 25, 97},
      {kCompactListColumns, compact, 12345, 12, 25, 97},
      // a line of the other layout: the compact size field ends in the blank
      // before the date, and its date fields catch the dashes
      {kCompactListColumns, full, 0, -2, -9, 0},
      {kFullListColumns, compact, 1234, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ListDate date = EntryDate(c.line, c.columns);
    EXPECT_EQ(EntrySize(c.line, c.columns), c.size) << c.line;
    EXPECT_EQ(std::tie(date.month, date.day, date.year), std::tie(c.month, c.day, c.year)) << c.line;
  }
  EXPECT_EQ(kFullListColumns, (ListColumns{13, 9, 23, 26, 29}));
  EXPECT_EQ(kCompactListColumns, (ListColumns{14, 9, 25, 28, 31}));
}

// The usual dates are told at once; every date must read as the fields'
// number rule reads it.
TEST(EntryFieldsTest, DatesReadAsTheirFieldsReadThem) {
  std::mt19937 random(25);
  const std::string bytes = "0123456789 -+x/:\x80\xb0\xff";
  for (const ListColumns& columns : {kFullListColumns, kCompactListColumns}) {
    for (int k = 0; k < 20000; ++k) {
      std::string line = std::string(columns.month - 1, 'N') + "12-25-97 x";
      for (std::size_t i = columns.month - 1; i < columns.month + 7; ++i)
        if (random() % 3 == 0) line[i] = bytes[random() % bytes.size()];
      line.resize(columns.month - 1 + random() % 12);
      ListDate fast = DateFieldsAtOnce(line, columns), fields = DateFieldsPlain(line, columns);
      ASSERT_EQ(std::tie(fast.month, fast.day, fast.year, fast.yearRead),
                std::tie(fields.month, fields.day, fields.year, fields.yearRead))
          << "[" << line << "]";
    }
  }
  ListDate date = DateFieldsPlain(std::string(22, 'N') + "07-04-0x", kFullListColumns);
  EXPECT_EQ(std::tie(date.month, date.day, date.year, date.yearRead), std::make_tuple(7, 4, 0, false));
}

TEST(EntryFieldsTest, TheWrittenEntryLineReadsBackFieldByField) {
  const std::string line = "ARJ250A.EXE " " " " 1234567" " " "12-25-97" " " + std::string(45, 'D') + "tail of it";
  EXPECT_EQ(NameColumns(line), "ARJ250A.EXE ");
  EXPECT_EQ(EntryFileName(line), "ARJ250A.EXE");
  EXPECT_EQ(WrittenSizeColumns(line), " 1234567");
  EXPECT_EQ(DateColumns(line, kFullListColumns), "12-25-97");
  EXPECT_EQ(DescriptionColumns(line), std::string(45, 'D') + "tail ");
  EXPECT_EQ(DescriptionColumns("SHORT.ZIP"), "");
}

}  // namespace
}  // namespace zet
