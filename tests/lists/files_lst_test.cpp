// FILES.LST lines: the edition's columns, entries with their continuation
// lines as read and as written back.
#include "lists/files_lst.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "frame/text.h"

#include "lists/list_settings.h"
#include "platform/environment.h"
#include "support/e2e.h"

namespace zet {
namespace {

TEST(ListColumnsTest, EachEditionReadsSizeAndDateFromItsOwnColumns) {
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
    listProgram.Columns = c.columns;
    ListDate date = EntryDate(c.line);
    EXPECT_EQ(EntrySize(c.line), c.size) << c.line;
    EXPECT_EQ(date.month, c.month) << c.line;
    EXPECT_EQ(date.day, c.day) << c.line;
    EXPECT_EQ(date.year, c.year) << c.line;
  }
  listProgram.Reset();
  EXPECT_EQ(listProgram.Columns, kFullListColumns);
  EXPECT_EQ(kFullListColumns, (ListColumns{13, 9, 23, 26, 29}));
  EXPECT_EQ(kCompactListColumns, (ListColumns{14, 9, 25, 28, 31}));
}

TEST(ListColumnsTest, SizeFieldsReadAsWholeNumbersWhateverTheyHold) {
  // The fields a list may hold, and every mix of digits, blanks and other
  // bytes in nine columns drawn at random: each reads as the whole-number
  // rule reads it.
  std::vector<std::string> fields = {"  2198090", "        1", "123456789", " 12345678", "       00",
                                     "  12 3456", "  123456 ", "   -12345", "  +123456", "         ", "\xff" "12345678",
                                     "12345678 ", "  1,20000", "\xff\xff" "1234567", "   1234", ""};
  std::mt19937 random(15);
  const std::string bytes = "0123456789 -+,x\x80\xba/:";
  for (int k = 0; k < 20000; ++k) {
    std::string field(9, ' ');
    for (std::size_t i = random() % 10; i < 9; ++i) field[i] = bytes[random() % bytes.size()];
    fields.push_back(field);
  }
  for (const std::string& field : fields) {
    // in a whole entry line, and as the end of a line cut short
    for (const std::string& line : {std::string(12, 'N') + field + " 12-25-97 x", std::string(12, 'N') + field})
      ASSERT_EQ(EntrySize(line), NumberOrZero(std::string_view(line).substr(12, 9))) << "[" << line << "]";
  }
}

// The usual dates are read at once; every date must read as the fields'
// number rule reads it.
TEST(ListColumnsTest, DatesReadAsTheirFieldsReadThem) {
  std::mt19937 random(25);
  const std::string bytes = "0123456789 -+x/:\x80\xb0\xff";
  for (const ListColumns& columns : {kFullListColumns, kCompactListColumns}) {
    listProgram.Columns = columns;
    for (int k = 0; k < 20000; ++k) {
      std::string line = std::string(columns.month - 1, 'N') + "12-25-97 x";
      for (std::size_t i = columns.month - 1; i < columns.month + 7; ++i)
        if (random() % 3 == 0) line[i] = bytes[random() % bytes.size()];
      line.resize(columns.month - 1 + random() % 12);
      ListDate fast = EntryDate(line), fields = EntryDateByFields(line);
      ASSERT_EQ(std::tie(fast.month, fast.day, fast.year, fast.yearRead),
                std::tie(fields.month, fields.day, fields.year, fields.yearRead))
          << "[" << line << "]";
    }
  }
  listProgram.Reset();
}

using Lines = std::vector<std::string>;

class ListReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { SetEnvironment("ZETFL_DRIVE_C", dir.path().string()); }
  void TearDown() override { SetEnvironment("ZETFL_DRIVE_C", ""); }

  /// Each entry as its entry line followed by its continuation lines.
  std::vector<Lines> Entries(const std::string& bytes, LeadingLines leading) {
    test::WriteBytes(dir / "FILES.LST", bytes);
    TextIn list;
    EXPECT_EQ(list.Open("C:\\FILES.LST"), 0);
    ListReader reader(list, leading);
    ListEntry entry;
    std::vector<Lines> entries;
    while (reader.Next(entry)) {
      Lines lines{entry.line};
      for (const std::string& line : entry.Continuation()) lines.push_back(line);
      entries.push_back(lines);
    }
    return entries;
  }

  /// Entries and their sizes as the tally counts them, and as the entry
  /// reader finds them.
  std::pair<std::int64_t, std::int64_t> Tally(const std::string& bytes) {
    test::WriteBytes(dir / "FILES.LST", bytes);
    TextIn list;
    EXPECT_EQ(list.Open("C:\\FILES.LST"), 0);
    ListReader reader(list, LeadingLines::Skip);
    std::int64_t entries = 0, sizes = 0;
    while (reader.TallyNext(entries, sizes)) {
    }
    return {entries, sizes};
  }
  std::pair<std::int64_t, std::int64_t> TallyOfEntries(const std::string& bytes) {
    std::int64_t sizes = 0;
    std::vector<Lines> entries = Entries(bytes, LeadingLines::Skip);
    for (const Lines& entry : entries) sizes += EntrySize(entry[0]);
    return {static_cast<std::int64_t>(entries.size()), sizes};
  }

  test::TempDir dir;
};

TEST_F(ListReaderTest, TheTallyCountsWhatTheEntryReaderFinds) {
  // Entries cut short before, inside and after the size; sizes of every
  // kind; empty lines; every line end; continuation lines first; long
  // lines; Ctrl-Z; lists of many lines read at once, over several buffers.
  const std::string entry = "ARJ250A.EXE  99999999 12-25-97 Archiver";
  std::vector<std::string> lists = {
      "", "A\r\n", " x\r\n y\r\n", "\r\n\r\n\n\r", entry, entry + "\r" + entry + "\n" + entry + "\r\n" + entry,
      "ARJ250A.EXE  \r\nARJ250A.EXE    123\r\nARJ250A.EXE      12345\n",
      "ARJ250A.EXE           12-25-97 No size\r\nARJ250A.EXE  1234567890-25-97 Ten digits\r\n", " lead\r\n" + entry + "\r\n more\r\n",
      entry + "\x1a" + entry + "\r\n", std::string(300, 'L') + "\r\n" + entry + "\r\n",
      std::string(kTextReadSize - 1, 'y') + "\r\n" + entry};
  std::mt19937 random(3);
  const char* ends[] = {"\r\n", "\r", "\n"};
  const std::string sizeBytes = "0123456789 9 x-";
  for (int variant = 0; variant < 3; ++variant) {
    std::string list;
    while (list.size() < 3 * kTextReadSize) {
      std::string line = entry.substr(0, random() % 4 == 0 ? random() % (entry.size() + 1) : entry.size());
      if (random() % 5 == 0) line = " " + line;
      for (std::size_t k = 12; k < 22 && k < line.size(); ++k) line[k] = sizeBytes[random() % sizeBytes.size()];
      list += line + ends[variant == 2 ? random() % 3 : variant];
    }
    lists.push_back(list);
  }
  for (const ListColumns& columns : {kFullListColumns, kCompactListColumns}) {
    listProgram.Columns = columns;
    for (const std::string& list : lists) EXPECT_EQ(Tally(list), TallyOfEntries(list)) << list.substr(0, 80);
  }
  listProgram.Reset();
}

TEST_F(ListReaderTest, EntriesTakeTheBlankLedLinesThatFollowThem) {
  struct Case {
    std::string bytes;
    std::vector<Lines> skip, asEntries;
  } cases[] = {
      {"", {}, {}},
      {"A\r\n b\r\n c\r\nD\r\n", {{"A", " b", " c"}, {"D"}}, {{"A", " b", " c"}, {"D"}}},
      // the last entry after another one's continuation lines, without a line end
      {"A\r\n b\r\nD", {{"A", " b"}, {"D"}}, {{"A", " b"}, {"D"}}},
      // an empty line is an entry of its own and ends the run before it
      {"A\r\n\r\n b\r\n", {{"A"}, {"", " b"}}, {{"A"}, {"", " b"}}},
      // lines above the first entry: passed over, or the first is an entry
      {" x\r\n y\r\nA\r\n b\r\n", {{"A", " b"}}, {{" x", " y"}, {"A", " b"}}},
      {" x\r\n", {}, {{" x"}}},
      // Ctrl-Z ends the list
      {"A\r\n b\r\n\x1a" "C\r\n", {{"A", " b"}}, {{"A", " b"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Entries(c.bytes, LeadingLines::Skip), c.skip) << c.bytes;
    EXPECT_EQ(Entries(c.bytes, LeadingLines::AsEntries), c.asEntries) << c.bytes;
  }
}

TEST_F(ListReaderTest, WantedEntriesAreThoseTheWholeReadingFinds) {
  // Entries passed over take their continuation lines along, over many
  // lines read at once; a first line is an entry or not by the mode.
  std::mt19937 random(9);
  std::string list = " above\r\n";
  for (int k = 0; list.size() < 2 * kTextReadSize; ++k) {
    list += std::string(1, "ABC"[random() % 3]) + std::to_string(k) + "\r\n";
    for (int c = random() % 3; c > 0; --c) list += " more " + std::to_string(k) + "\r\n";
  }
  test::WriteBytes(dir / "FILES.LST", list);
  for (LeadingLines leading : {LeadingLines::Skip, LeadingLines::AsEntries}) {
    std::vector<Lines> wanted;
    for (const Lines& entry : Entries(list, leading))
      if (entry[0][0] != 'A') wanted.push_back(entry);
    TextIn in;
    ASSERT_EQ(in.Open("C:\\FILES.LST"), 0);
    ListReader reader(in, leading);
    ListEntry entry;
    std::vector<Lines> found;
    while (reader.NextWanted(entry, [](std::string_view line) { return line[0] != 'A'; })) {
      Lines lines{entry.line};
      for (const std::string& line : entry.Continuation()) lines.push_back(line);
      found.push_back(lines);
    }
    EXPECT_EQ(found, wanted);
    EXPECT_EQ(found.front().front() == " above", leading == LeadingLines::AsEntries);
  }
}

TEST_F(ListReaderTest, WrittenEntriesReadBackAsTheyWere) {
  ListEntry first, second;
  first.line = "A.ZIP";
  first.AddContinuation() = " one";
  first.AddContinuation() = " two";
  second.line = "B.ZIP";
  TextOut out;
  ASSERT_EQ(out.Create("C:\\NEW.LST"), 0);
  WriteEntry(out, first);
  WriteEntry(out, second);
  out.Close();
  EXPECT_EQ(test::ReadBytes(dir / "NEW.LST"), "A.ZIP\r\n one\r\n two\r\nB.ZIP\r\n");

  // an entry reused for a shorter one keeps none of the longer one's lines
  first.ClearContinuation();
  first.AddContinuation() = " only";
  EXPECT_EQ(Lines(first.Continuation().begin(), first.Continuation().end()), Lines{" only"});
}

}  // namespace
}  // namespace zet
