// The feed's pieces: tag: URIs named after the board, times with their
// offset, the newest entries kept in their order, and the document itself.
#include "lists/atom_feed.h"

#include <gtest/gtest.h>

#include "lists/atom_text.h"
#include "platform/cp437.h"
#include "platform/environment.h"
#include "platform/local_time.h"

namespace zet {
namespace {

TEST(AtomText, TheBoardsNameAsTheAuthorityOfItsTags) {
  struct Case {
    const char* board;
    const char* authority;
  } cases[] = {
      {"The Night Owl BBS", "the-night-owl-bbs"},
      {"  bbs.Example.ORG ", "bbs.example.org"},  // a board named by its domain keeps it
      {"-=[ Dark Star ]=-", "dark-star"},
      {"Caf\x82 ..Cr\x8Ame.", "caf.cr-me"},  // code page letters are no DNS letters; no empty label
      {"\xB0\xB1\xB2", "bbs"},
      {"", "bbs"},
  };
  for (const Case& c : cases) EXPECT_EQ(TagAuthority(c.board), c.authority) << c.board;
}

TEST(AtomText, UriPathsXmlTextAndTimes) {
  EXPECT_EQ(UriPathText("FILES/UTIL/A&B_(1).ZIP"), "FILES/UTIL/A&B_(1).ZIP");
  EXPECT_EQ(UriPathText("C:/50%#{X}^`.ZIP"), "C:/50%25%23%7BX%7D%5E%60.ZIP");
  EXPECT_EQ(UriPathText("CAF\x82 .ZIP"), "CAF%82%20.ZIP") << "the host's own bytes";
  EXPECT_EQ(XmlText(std::string("Tom & \"Jerry\" <\x01\t\x1B\x7F> ") + std::string("╔═╗"_cp) + " Caf\x82"),
            "Tom &amp; &quot;Jerry&quot; &lt;☺\t←⌂&gt; ╔═╗ Café");
  EXPECT_EQ(AtomTime({1998, 6, 12}, 0, 0, 0, 120), "1998-06-12T00:00:00+02:00");
  EXPECT_EQ(AtomTime({2026, 12, 24}, 9, 5, 7, -570), "2026-12-24T09:05:07-09:30");
  EXPECT_EQ(AtomTime({2000, 1, 1}, 23, 59, 59, 0), "2000-01-01T23:59:59+00:00");
}

TEST(LocalTime, TheOffsetOfADayFollowsTzAndItsSummerTime) {
  struct Case {
    const char* tz;
    CalendarDate date;
    int minutes;
  } cases[] = {
      {"UTC0", {1998, 6, 12}, 0},
      {"IST-5:30", {2026, 1, 1}, 330},
      {"EST5EDT,M3.2.0,M11.1.0", {2026, 1, 15}, -300},
      {"EST5EDT,M3.2.0,M11.1.0", {2026, 7, 15}, -240},
  };
  for (const Case& c : cases) {
    SetEnvironment("TZ", c.tz);
    EXPECT_EQ(LocalUtcOffsetMinutes(c.date, 0, 0, 0), c.minutes) << c.tz;
  }
  SetEnvironment("TZ", "");
}

TEST(FeedEntries, AListDateAsADayOfTheCalendar) {
  struct Case {
    int day, month, year;
    CalendarDate want;
  } cases[] = {
      {12, 6, 1998, {1998, 6, 12, 5}},
      {29, 2, 2000, {2000, 2, 29, 2}},
      {30, 2, 1999, {1999, 2, 28, 0}},
      {32, 12, 1997, {1997, 12, 31, 3}},
      {0, 0, 2026, {2026, 1, 1, 4}},
      {5, 13, 2026, {2026, 12, 5, 6}},
  };
  for (const Case& c : cases) {
    CalendarDate day = CalendarDayOf(c.day, c.month, c.year);
    EXPECT_EQ(IsoDate(day), IsoDate(c.want)) << c.day << "-" << c.month << "-" << c.year;
    EXPECT_EQ(day.weekday, c.want.weekday);
  }
}

FeedEntry Entry(std::string name, CalendarDate day) {
  FeedEntry entry;
  entry.name = std::move(name);
  entry.day = day;
  return entry;
}

// More entries than a feed holds, older and newer mixed, several of a day:
// the newest stay, newest first, those of a day in the order they came.
TEST(FeedEntries, TheNewestAreKeptNewestFirstThoseOfADayInTheirOrder) {
  FeedGathering gathering;
  for (int i = 0; i < 1700; ++i) gathering.Take(Entry("OLD" + std::to_string(i), {1999, 1 + i % 12, 1}));
  EXPECT_FALSE(gathering.Wants({1999, 1, 1})) << "older than every day kept";
  EXPECT_TRUE(gathering.Wants({2000, 1, 1}));
  gathering.Take(Entry("NEW1", {2026, 12, 24}));
  for (int i = 0; i < 300; ++i) gathering.Take(Entry("MID" + std::to_string(i), {2026, 12, 23}));
  gathering.Take(Entry("NEW2", {2026, 12, 24}));
  std::vector<FeedEntry> newest = gathering.Newest();
  ASSERT_EQ(newest.size(), kFeedEntries);
  EXPECT_EQ(newest[0].name, "NEW1");
  EXPECT_EQ(newest[1].name, "NEW2");
  for (int i = 0; i < 300; ++i) EXPECT_EQ(newest[2 + i].name, "MID" + std::to_string(i));
  // Then the 198 newest of the old ones: December's, then November's, in their order.
  EXPECT_EQ(newest[302].name, "OLD11");
  EXPECT_EQ(newest[303].name, "OLD23");
  EXPECT_EQ(newest[302 + 140].name, "OLD1691");
  EXPECT_EQ(newest[302 + 141].name, "OLD10") << "after the 141 of December";
  for (std::size_t i = 1; i < newest.size(); ++i)
    EXPECT_LE(IsoDate(newest[i].day), IsoDate(newest[i - 1].day)) << i;
  gathering.Clear();
  EXPECT_TRUE(gathering.Newest().empty());
  for (std::size_t i = 0; i < 2 * kFeedEntries; ++i) gathering.Take(Entry("SAME", {2026, 12, 24}));
  EXPECT_FALSE(gathering.Wants({2026, 12, 24})) << "a later one of the oldest day kept comes after them all";
  EXPECT_TRUE(gathering.Wants({2026, 12, 25}));
}

// Markup and code page text in every field; one entry linked, one without
// a link, which then carries its content.
TEST(AtomFeedDocument, HeadAndEntriesLineByLine) {
  SetEnvironment("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
  FeedHead head{"  Tom & Jerry's <BBS> ", "C:\\WWW\\FEED\\NEW FILES.XML", "https://bbs.example.org/new.xml?a=1&b=2",
                "2026-12-24T12:00:00+01:00", "ZetFL", "10.25"};
  FeedEntry linked = Entry("ARJ250A.EXE", {1998, 6, 12});
  linked.areaName = "Archivers & <Co>";
  linked.areaNumber = 12;
  linked.lines = {std::string("ARJ 2.50a \"new\" ╔═╗"_cp), "Second line"};
  linked.link = "https://bbs.example.org/files/FILES/UTIL/ARJ250A.EXE";
  linked.size = 229376;
  FeedEntry plain = Entry("CAF\x82.ZIP", {2026, 1, 5});
  plain.areaName = "Caf\x82";
  plain.areaNumber = 3;
  plain.lines = {""};
  EXPECT_EQ(AtomFeedLines(head, {linked, plain}),
            (std::vector<std::string>{
                "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                "<feed xmlns=\"http://www.w3.org/2005/Atom\">",
                " <title>New files on Tom &amp; Jerry's &lt;BBS&gt;</title>",
                " <id>tag:tom-jerry-s-bbs,1980:C:/WWW/FEED/NEW%20FILES.XML</id>",
                " <updated>2026-12-24T12:00:00+01:00</updated>",
                " <author><name>Tom &amp; Jerry's &lt;BBS&gt;</name></author>",
                " <link rel=\"self\" type=\"application/atom+xml\" href=\"https://bbs.example.org/new.xml?a=1&amp;b=2\"/>",
                " <generator version=\"10.25\">ZetFL</generator>",
                " <entry>",
                "  <title>ARJ250A.EXE</title>",
                "  <id>tag:tom-jerry-s-bbs,1998-06-12:area12/ARJ250A.EXE</id>",
                "  <updated>1998-06-12T00:00:00+02:00</updated>",
                "  <category term=\"Archivers &amp; &lt;Co&gt;\"/>",
                "  <link href=\"https://bbs.example.org/files/FILES/UTIL/ARJ250A.EXE\" length=\"229376\"/>",
                "  <summary>ARJ 2.50a &quot;new&quot; ╔═╗",
                "Second line</summary>",
                " </entry>",
                " <entry>",
                "  <title>CAFé.ZIP</title>",
                "  <id>tag:tom-jerry-s-bbs,2026-01-05:area3/CAF%82.ZIP</id>",
                "  <updated>2026-01-05T00:00:00+01:00</updated>",
                "  <category term=\"Café\"/>",
                "  <summary></summary>",
                "  <content type=\"text\"></content>",
                " </entry>",
                "</feed>",
            }));
  SetEnvironment("TZ", "");
}

}  // namespace
}  // namespace zet
