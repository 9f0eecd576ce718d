#include "platform/dos_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/directory_cache.h"
#include "platform/dos_path.h"
#include "platform/environment.h"
#include "platform/held_directories.h"
#include "platform/run_exit.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

class DosFileTest : public ::testing::Test {
 protected:
  void SetUp() override { SetEnvironment("ZETFL_DRIVE_C", dir.path().string()); }
  void TearDown() override {
    SetEnvironment("ZETFL_DRIVE_C", "");
    SetEnvironment("TZ", "");
  }
  /// The lines read one by one; read many at once they must be the same.
  std::vector<std::string> ReadAllLines(const std::string& bytes) {
    test::WriteBytes(dir / "text.lst", bytes);
    TextIn in;
    EXPECT_EQ(in.Open("C:\\TEXT.LST"), 0);
    std::vector<std::string> lines;
    while (!in.AtEnd()) lines.push_back(in.ReadLine());
    EXPECT_EQ(in.ReadLine(), "");
    EXPECT_EQ(in.Open("C:\\TEXT.LST"), 0);
    std::vector<std::string> atOnce;
    for (auto batch = in.NextLines(); !batch.empty(); batch = in.NextLines()) atOnce.insert(atOnce.end(), batch.begin(), batch.end());
    EXPECT_EQ(atOnce, lines);
    // and one line, then the rest of the lines read at once, in turn
    EXPECT_EQ(in.Open("C:\\TEXT.LST"), 0);
    std::vector<std::string> inTurn;
    while (!in.AtEnd()) {
      inTurn.push_back(in.ReadLine());
      std::span<const std::string_view> rest = in.NextLines();
      inTurn.insert(inTurn.end(), rest.begin(), rest.end());
    }
    EXPECT_EQ(inTurn, lines);
    return lines;
  }
  int RunTimeErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const RunExit& exit) {
      EXPECT_TRUE(exit.runTimeError);
      return exit.code;
    }
    return 0;
  }

  test::TempDir dir;
};

using Lines = std::vector<std::string>;

TEST_F(DosFileTest, LinesEndAtCrLfCrOrLfAndTheFileAtCtrlZ) {
  // The length is given because the second byte is NUL, which would otherwise end the string. In
  // the cases below, the literal is split after \x1a where an "a" follows, since that letter would
  // be read as one more hex digit.
  std::string binary("\x01\x00\xff\xdb", 4);
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\rtwo\rthree", {"one", "two", "three"}},
      {"one\ntwo\n", {"one", "two"}},
      {"a\r\nb\rc\nd\n\re", {"a", "b", "c", "d", "", "e"}},
      {"\r\n\r\n", {"", ""}},
      {"last line without end", {"last line without end"}},
      {"before\r\nhalf\x1a" "after\r\nmore\r\n", {"before", "half"}},
      {"\x1a" "hidden\r\n", {}},
      {binary + "\r\n", {binary}},
  };
  // LF followed by CR is two line ends, so "d\n\re" has an empty line in the middle, while CR LF
  // is one. Text cut off by Ctrl-Z still counts as a line ("half"), but a Ctrl-Z at the very start
  // leaves no lines at all.
  for (const Case& c : cases) EXPECT_EQ(ReadAllLines(c.bytes), c.lines) << c.bytes;
}

TEST_F(DosFileTest, LongLinesKeep255CharactersAndSkipTheRest) {
  std::string longLine(300, 'x');
  // Index 254 is the 255th character, the last one kept, so the mark shows that the cut is neither
  // one too early nor one too late.
  longLine[254] = 'E';
  Lines lines = ReadAllLines(longLine + "\r\nnext\r\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(254, 'x') + "E");
  EXPECT_EQ(lines[1], "next");
}

TEST_F(DosFileTest, CrLfSplitAcrossTheReadBufferIsOneLineEnd) {
  // The CR is byte number kTextReadSize, the last of a full buffer, and its LF opens the next one.
  // A reader that forgot the CR would report an empty line between the two and count three.
  std::string bytes = std::string(kTextReadSize - 1, 'y') + "\r\nz";
  Lines lines = ReadAllLines(bytes);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "z");
}

/// The line rules read byte by byte, to hold the buffered reader against.
Lines LinesByRule(const std::string& bytes) {
  Lines lines;
  std::string line;
  std::size_t i = 0;
  for (; i < bytes.size() && bytes[i] != '\x1a'; ++i) {
    char c = bytes[i];
    if (c != '\r' && c != '\n') {
      // Characters past 255 are dropped, but the line goes on until its end, so the rest never
      // turns into a line of its own.
      if (line.size() < 255) line += c;
      continue;
    }
    lines.push_back(line);
    line.clear();
    // Steps over the LF of a CR LF pair, which would otherwise end a second, empty line.
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
  }
  // An unfinished last line counts only if it holds something: "a\r\n" is one line, not two.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

TEST_F(DosFileTest, LinesOverBufferEndsAndAroundTheKeptLengthReadAsByTheRules) {
  // Lengths from 0 to 300 with every kind of line end, over several read
  // buffers, then a Ctrl-Z; and lines of 255 and 256 characters cut by it.
  const char* ends[] = {"\r\n", "\r", "\n"};
  std::string bytes;
  // As 301 and 3 share no factor, a length meets a different line end each time it comes round,
  // and the pairings repeat only after 903 lines.
  for (int k = 0; bytes.size() < 3 * kTextReadSize; ++k)
    bytes += std::string(k % 301, static_cast<char>('a' + k % 26)) + ends[k % 3];
  // Then short lines, more than a buffer holds, with every pairing of CR and LF.
  std::string shortLines;
  const char* pairs[] = {"\r\n", "\n\r", "\r\r", "\n\n", "\r", "\n", "a\r\n", "bc\r"};
  // % binds tighter than ^, so this is (k % 8) ^ (k % 5). A value below 8 combined with one below
  // 5 stays below 8 and within the array: k = 9 gives 1 ^ 4 = 5, the lone LF. The order repeats
  // after 40 steps.
  for (int k = 0; shortLines.size() < kTextReadSize + 6000; ++k) shortLines += pairs[k % 8 ^ k % 5];
  std::string cases[] = {bytes + "tail\x1a" "after\r\n", "x\r\n" + std::string(255, 'y') + "\x1a",
                         "x\r\n" + std::string(256, 'y') + "\x1a", shortLines};
  for (const std::string& c : cases) EXPECT_EQ(ReadAllLines(c), LinesByRule(c)) << c.size();
}

TEST_F(DosFileTest, ALineFileReadsToItsEndAsItIsWhenRead) {
  // grown or cut short after the open and before the reading: read as it
  // is then; the file as opened fills a read buffer exactly
  std::string line = std::string(126, 'g') + "\r\n";
  // One more line, or over a whole buffer more. With cut set, the file shrinks to a single line
  // and grownBy plays no part.
  for (std::size_t grownBy : {std::size_t{1}, kTextReadSize / 128 + 5})
    for (bool cut : {false, true}) {
      std::string before;
      for (std::size_t k = 0; k < kTextReadSize / 128; ++k) before += line;
      test::WriteBytes(dir / "grow.lst", before);
      TextIn in;
      ASSERT_EQ(in.Open("C:\\GROW.LST"), 0);
      std::string now = cut ? before.substr(0, line.size()) : before;
      if (!cut)
        for (std::size_t k = 0; k < grownBy; ++k) now += line;
      test::WriteBytes(dir / "grow.lst", now);
      std::size_t lines = 0;
      ForEachLine(in, [&](std::string_view) { ++lines; });
      // Every line is 128 bytes with its CR LF, so the size of the file as it now stands gives the
      // number of lines expected.
      EXPECT_EQ(lines, now.size() / line.size()) << grownBy << cut;
    }
}

TEST_F(DosFileTest, TextOutWritesCrLfLinesAndAppends) {
  TextOut out;
  ASSERT_EQ(out.Create("C:\\ZETERROR.LOG"), 0);
  out.WriteLine("first");
  out.Write("se");
  out.WriteLine("cond");
  out.Close();
  // The lower-case name must reach the file created in upper case; a second file would leave
  // "third" out of the bytes read back below.
  ASSERT_EQ(out.Append("C:\\zeterror.log"), 0);
  out.WriteLine("third");
  out.Close();
  EXPECT_EQ(test::ReadBytes(dir / "ZETERROR.LOG"), "first\r\nsecond\r\nthird\r\n");
  // Append needs a file that exists, and Create a directory that exists.
  EXPECT_EQ(out.Append("C:\\MISSING.LOG"), 2);
  EXPECT_EQ(out.Create("C:\\NODIR\\NEW.LOG"), 3);
}

TEST_F(DosFileTest, TextOutKeepsEveryByteOverManyWritesAndFlushes) {
  // Lines of every length over several of the writer's blocks, a flush in
  // the middle of the file and pieces of lines; the same writer then
  // writes a second file.
  TextOut out;
  for (const char* name : {"C:\\FIRST.TXT", "C:\\SECOND.TXT"}) {
    ASSERT_EQ(out.Create(name), 0);
    std::string expected;
    for (int k = 0; expected.size() < 700 * 1024; ++k) {
      std::string line(static_cast<std::size_t>(k * 37 % 250), static_cast<char>('a' + k % 26));
      if (k % 9 == 0) {
        out.Write(line);
        out.Write("|");
        expected += line + "|";
      } else {
        out.WriteLine(line);
        expected += line + "\r\n";
      }
      if (k == 3001) out.Flush();
    }
    out.Close();
    EXPECT_EQ(test::ReadBytes(dir / fs::path(name + 3)), expected) << name;
  }
}

TEST_F(DosFileTest, FailedAndUnopenedTransfersEndTheRun) {
  TextOut full;
  // Z: reaches the host's root, so this is /dev/full, which opens normally and refuses every write
  // for lack of space.
  ASSERT_EQ(full.Create("Z:\\DEV\\FULL"), 0);
  full.WriteLine("lost");
  // The short line is still buffered after WriteLine, so the failure shows at Close, which must
  // leave the object closed even so.
  EXPECT_EQ(RunTimeErrorOf([&] { full.Close(); }), 101);
  EXPECT_FALSE(full.IsOpen());

  BinaryOut block;
  ASSERT_EQ(block.Create("Z:\\DEV\\FULL"), 0);
  char bytes[8192] = {};
  // Here the write itself reports the failure, without waiting for Close.
  EXPECT_EQ(RunTimeErrorOf([&] { block.Write(bytes, sizeof bytes); }), 101);

  TextIn closed;
  EXPECT_EQ(RunTimeErrorOf([&] { closed.ReadLine(); }), 103);
  TextOut notOpen;
  EXPECT_EQ(RunTimeErrorOf([&] { notOpen.WriteLine("x"); }), 103);
  // Closing what was never opened is allowed, unlike reading or writing it.
  notOpen.Close();
}

TEST_F(DosFileTest, BinaryRecordsAndBlocks) {
  std::string data(3 * 4096 + 100, '\0');
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
  BinaryOut out;
  ASSERT_EQ(out.Create("C:\\FAREA.DAT"), 0);
  EXPECT_EQ(out.Write(data.data(), data.size()), data.size());
  out.Close();

  BinaryIn in;
  ASSERT_EQ(in.Open("C:\\farea.dat"), 0);
  EXPECT_EQ(in.Size(), static_cast<std::int64_t>(data.size()));
  std::string record(4096, '\0');
  in.Seek(2 * 4096);
  EXPECT_EQ(in.Read(record.data(), 4096), 4096u);
  EXPECT_EQ(record, data.substr(2 * 4096, 4096));
  EXPECT_EQ(in.Position(), 3 * 4096);
  // Only 100 bytes follow the third whole record, and a short read at the end returns their count
  // instead of failing.
  EXPECT_EQ(in.Read(record.data(), 4096), 100u);
  EXPECT_EQ(in.Open("C:\\NODE.DAT"), 2);
  // A failed Open also lets go of the file that was open before.
  EXPECT_FALSE(in.IsOpen());
}

TEST_F(DosFileTest, DirectoriesAreNoFiles) {
  fs::create_directory(dir / "area");
  EXPECT_FALSE(CanOpenForReading("C:\\AREA"));
  TextIn in;
  EXPECT_EQ(in.Open("C:\\AREA"), 5);
  TextOut out;
  EXPECT_EQ(out.Create("C:\\AREA"), 5);
  EXPECT_EQ(StatFile("C:\\AREA").error, 5);
  EXPECT_FALSE(CanOpenForReading(""));
}

TEST_F(DosFileTest, EraseAndRenameWithDosRules) {
  test::WriteBytes(dir / "files.lst", "list");
  test::WriteBytes(dir / "files.bak", "old");
  // Renaming does not replace an existing target; it must be erased first, which is the order the
  // next lines follow.
  EXPECT_EQ(RenameFile("C:\\FILES.LST", "C:\\FILES.BAK"), 5);
  EXPECT_EQ(EraseFile("C:\\FILES.BAK"), 0);
  EXPECT_EQ(EraseFile("C:\\FILES.BAK"), 2);
  EXPECT_EQ(RenameFile("C:\\FILES.LST", "C:\\FILES.BAK"), 0);
  EXPECT_EQ(test::ReadBytes(dir / "FILES.BAK"), "list");
  EXPECT_FALSE(CanOpenForReading("C:\\FILES.LST"));
  EXPECT_EQ(RenameFile("C:\\FILES.LST", "C:\\X.LST"), 2);
  EXPECT_EQ(RenameFile("C:\\FILES.BAK", "C:\\NODIR\\X.LST"), 3);
}

TEST_F(DosFileTest, OwnCreatesAndErasesNeedNoNewDirectoryRead) {
  test::WriteBytes(dir / "keep.zip", "");
  // An old time stamp lets the listing count as settled. With a fresh one, a later change could
  // share the stamp, and the cache would have to read again.
  fs::last_write_time(dir.path(), fs::file_time_type::clock::now() - std::chrono::seconds(100));
  ASSERT_EQ(ResolveExisting("C:\\KEEP.ZIP").error, 0);
  std::size_t reads = directoryCache.reads;
  TextOut out;
  ASSERT_EQ(out.Create("C:\\farea001.htm"), 0);
  out.Close();
  // The new file is found under another case although the directory was not read again, so Create
  // must have entered it in the listing.
  EXPECT_EQ(ResolveExisting("C:\\FAREA001.HTM").path, (dir / "farea001.htm").string());
  EXPECT_EQ(EraseFile("C:\\FAREA001.HTM"), 0);
  EXPECT_EQ(ResolveExisting("C:\\KEEP.ZIP").error, 0);
  EXPECT_EQ(directoryCache.reads, reads);
}

TEST_F(DosFileTest, AHeldDirectoryIsTheOneItsPathNamedWhenTheHoldBegan) {
  fs::create_directories(dir / "area" / "sub");
  fs::create_directories(dir / "areax");
  test::WriteBytes(dir / "area" / "A.ZIP", "held");
  test::WriteBytes(dir / "area" / "sub" / "A.ZIP", "below it");
  test::WriteBytes(dir / "areax" / "A.ZIP", "beside it");
  {
    HoldDirectories hold({"C:\\AREA", "C:\\NOWHERE"});
    fs::rename(dir / "area", dir / "moved");
    fs::create_directories(dir / "area" / "sub");
    test::WriteBytes(dir / "area" / "A.ZIP", "put in its place");
    test::WriteBytes(dir / "area" / "sub" / "A.ZIP", "below the new one");
    EXPECT_EQ(StatFile("C:\\AREA\\A.ZIP").size, 4);
    EXPECT_EQ(StatFile("C:\\AREA\\SUB\\A.ZIP").size, 17);
    EXPECT_EQ(StatFile("C:\\AREAX\\A.ZIP").size, 9);
  }
  EXPECT_EQ(StatFile("C:\\AREA\\A.ZIP").size, 16);
}

TEST_F(DosFileTest, DosTimeComesFromTheModificationTimeInLocalTime) {
  using namespace std::chrono;
  test::WriteBytes(dir / "arj250a.exe", std::string(1234, 'a'));
  // DOS times count seconds in steps of two, so 17 reads as 16. In TZ a positive number lies west
  // of Greenwich: EST5 takes 02:30 back to 21:30 the day before, and JST-9 moves it on to 11:30.
  sys_seconds stamp = sys_days(year(2024) / 3 / 9) + hours(2) + minutes(30) + seconds(17);
  fs::last_write_time(dir / "arj250a.exe", file_clock::from_sys(stamp));
  struct Case {
    const char* tz;
    DosDateTime expected;
  } cases[] = {
      {"UTC0", {2024, 3, 9, 2, 30, 16}},
      {"EST5", {2024, 3, 8, 21, 30, 16}},
      {"JST-9", {2024, 3, 9, 11, 30, 16}},
  };
  for (const Case& c : cases) {
    SetEnvironment("TZ", c.tz);
    FileFacts facts = StatFile("C:\\ARJ250A.EXE");
    ASSERT_EQ(facts.error, 0);
    EXPECT_EQ(facts.size, 1234);
    EXPECT_EQ(facts.time, c.expected) << c.tz;
  }
  fs::last_write_time(dir / "arj250a.exe", file_clock::from_sys(sys_seconds(sys_days(year(1975) / 6 / 1))));
  // DOS dates begin in 1980, so an earlier stamp is raised to that year.
  EXPECT_EQ(StatFile("C:\\ARJ250A.EXE").time.year, 1980);
  EXPECT_EQ(StatFile("C:\\MISSING.EXE").error, 2);
}

TEST(DosDirectoryPartTest, UpToTheLastSeparatorOrColon) {
  // The separator or colon is kept, so a file name can be appended directly; a bare name gives an
  // empty part.
  EXPECT_EQ(DosDirectoryPart("C:\\FILES\\FILES.LST"), "C:\\FILES\\");
  EXPECT_EQ(DosDirectoryPart("C:FILES.LST"), "C:");
  EXPECT_EQ(DosDirectoryPart("dir/x.txt"), "dir/");
  EXPECT_EQ(DosDirectoryPart("FILES.LST"), "");
}

}  // namespace
}  // namespace zet
