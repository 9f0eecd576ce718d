/*
 * Builds a fixed board in memory whose areas differ in drive flags, privacy, list path, name
 * padding and the shape of single lines. The two helpers take a regular entry and bend its text,
 * and the builder mixes their lines with regular ones. Dates are offsets in days from today, so
 * the entries keep their age whenever the tests run.
 */
#pragma once
// A board with every kind of area the list makers meet.
#include <string>
#include <vector>

#include "lists/expected_list.h"

namespace zet::test {

/// A line of 30 characters: name, size and date, nothing after.
inline ListLine ShortEntry(int offset) {
  ListLine line = Entry("SHORT.TXT", 10, offset, "");
  line.text.resize(30);
  return line;
}

/// The size column holds "1,234", which is no number: the entry counts 0 bytes.
inline ListLine CommaSizeEntry(int offset) {
  ListLine line = Entry("COMMA.ZIP", 0, offset, "A size with a separator");
  // Columns 12 to 20 are overwritten with nine characters, four blanks and "1,234", so the
  // description behind them stays in its column.
  line.text.replace(12, 9, "    1,234");
  return line;
}

inline std::vector<BoardArea> SampleBoard() {
  BoardArea utilities{"Utilities for DOS"};
  utilities.lines = {
      Entry("UTIL1.ZIP", 123456, -1, "First utility, three lines"),
      More("second line of the first utility"),
      More("third line of the first utility"),
      Entry("OLD.ZIP", 5000, -400, "An old file"),
      More("of long ago"),
      ShortEntry(-2),
      Raw(std::string(20, ' ') + "ten chars!"),
      Raw(fixture::EntryLine("LONG.ZIP", 777, fixture::ListDate(-3), "A line that runs") +
              " on and on beyond the 76th column",
          777),
      Raw(""),
      CommaSizeEntry(0),
      Entry("LAST.ZIP", 2500000, 0, "The last entry, after an empty line"),
  };
  // Index 7, counted from 0, is the LONG.ZIP line. Its text is dated with the same -3, so both
  // offsets must change together, and a line put in above it shifts the index.
  utilities.lines[7].day = DayNumberFromToday(-3);

  BoardArea images{"CD-ROM Images", 1200};
  images.cdRom = true;
  images.lines = {Entry("SUNSET.GIF", 187004, -5, "Sunset over the bay"),
                  Entry("EARTH.GIF", 248312, -900, "The earth from orbit"), More("800x600x256")};

  BoardArea music{"Off-line Music CD", 10};
  music.cdRom = music.offLine = true;
  music.lines = {Entry("SPACE.MOD", 344288, -700, "Space debris")};

  BoardArea sysop{"Sysop Only", 100};
  sysop.isPrivate = true;
  sysop.lines = {Entry("BACKUP.ARJ", 1800450, -2, "Nightly backup")};

  BoardArea noDrive{"List Path Without Drive"};
  noDrive.list = ListPlace::NoDrive;

  BoardArea missing{"List Path Naming No File"};
  missing.list = ListPlace::Missing;

  BoardArea empty{"Empty List"};

  BoardArea padded{"Name Padded With NULs", 20};
  padded.nulPaddedName = padded.offLine = true;
  padded.lines = {Entry("README.TXT", 1500, -6, "Read me first"), More("and then the rest")};

  return {utilities, images, music, sysop, noDrive, missing, empty, padded};
}

}  // namespace zet::test
