// FILES.LST entries with their continuation lines, as read, as counted and
// as written back.
#include "lists/files_lst.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lists/entry_tally.h"
#include "lists/list_settings.h"
#include "platform/environment.h"
#include "support/e2e.h"

namespace zet {
namespace {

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

  /// Entries and their sizes as `tally` counts them in `columns`, and as
  /// the entry reader finds them.
  template <class Tally>
  std::pair<std::int64_t, std::int64_t> Counted(const std::string& bytes, const ListColumns& columns, Tally tally) {
    test::WriteBytes(dir / "FILES.LST", bytes);
    TextIn list;
    EXPECT_EQ(list.Open("C:\\FILES.LST"), 0);
    std::int64_t entries = 0, sizes = 0;
    for (auto lines = list.NextLines(); !lines.empty(); lines = list.NextLines()) tally(lines, columns, entries, sizes);
    return {entries, sizes};
  }
  std::pair<std::int64_t, std::int64_t> TallyOfEntries(const std::string& bytes, const ListColumns& columns) {
    std::int64_t sizes = 0;
    std::vector<Lines> entries = Entries(bytes, LeadingLines::Skip);
    for (const Lines& entry : entries) sizes += EntrySize(entry[0], columns);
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
  // a third layout: a size field of eight places and nothing ahead of them
  const ListColumns narrow{15, 8, 23, 26, 29};
  for (const ListColumns& columns : {kFullListColumns, kCompactListColumns, narrow}) {
    for (const std::string& list : lists) {
      std::pair<std::int64_t, std::int64_t> expected = TallyOfEntries(list, columns);
      EXPECT_EQ(Counted(list, columns, TallyEntriesInLanes), expected) << list.substr(0, 80);
      EXPECT_EQ(Counted(list, columns, TallyEntriesPlain), expected) << list.substr(0, 80);
      EXPECT_EQ(Counted(list, columns, TallyEntries), expected) << list.substr(0, 80);
    }
  }
}

TEST(EntryTallyTest, ManyLinesOfTheLargestSizesAddUpWhole) {
  // more lines at once than a 16-bit lane of nines holds
  const std::string entry = "ARJ250A.EXE  99999999 12-25-97 Archiver";
  std::vector<std::string_view> lines(20000, entry);
  std::int64_t entries = 0, bytes = 0;
  TallyEntriesInLanes(lines, kFullListColumns, entries, bytes);
  EXPECT_EQ(entries, 20000);
  EXPECT_EQ(bytes, std::int64_t{20000} * 99999999);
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
    ListReader reader(in, leading, [](std::string_view line) { return line[0] != 'A'; });
    ListEntry entry;
    std::vector<Lines> found;
    while (reader.Next(entry)) {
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
