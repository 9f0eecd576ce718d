#pragma once
// The state of a running list maker (MKLIST, LASTUP, HTMLLIST): the keys of
// its sections, the driver's flags, the counters, the run totals and the
// open parts of the list, owned by the command's reading of its sections.
#include <cstdint>
#include <string>

#include "lists/feed_entry.h"
#include "lists/list_columns.h"
#include "platform/dos_file.h"

namespace zet {

/// Keys of [MKLIST], [LASTUP] and [HTMLLIST]; lifetimes as commented.
struct ListSettings {
  // per run
  std::string ListFile, AddFile, ArcCmd, ArcDiz, ArcCmt;
  bool DelAscii = false, Private = false;  ///< DELASCII, PRIVATE
  // per section
  std::int32_t MaxDesc = 0;
  std::string Header, Footer, Path2Fil, Path2Img, BckgImg, ArcFile;
  std::string Text, Archive, Image, Music;
  std::string ImgDef, ImgTxt, ImgArc, ImgImg, ImgMus;
  bool ForSysop = false;  ///< FORSYSOP
  std::string Charset;  ///< HTMLLIST's CHARSET
  std::string Feed, FeedUrl, FeedLink;  ///< LASTUP's feed of new files

  void ResetRunKeys();
  void ResetSectionKeys();
};

/// Values kept for the whole program run, so that in ALL a value of an
/// earlier list maker carries over to a later one.
struct ListProgramSettings {
  std::string ArcAdd, AddSum, Date, Index;
};

/// Per-section counters of visited areas by kind.
struct SectionCounters {
  std::int16_t AreasListed = 0, CdRom = 0, HardDisk = 0, OnLine = 0, OffLine = 0;
  std::int16_t Public = 0, Private = 0;  ///< counted by the compact edition
};

/// Files and bytes of one area, or of the whole list. Bytes are counted in
/// 64 bits: a board of a few CD-ROM areas passes 2 GB.
struct FileTally {
  std::int32_t files = 0;
  std::int64_t bytes = 0;
};

struct ListMaker;

/// One list maker's run, made by its command's entry and handed to every
/// step that reads or writes the list.
struct ListRun {
  explicit ListRun(ListProgramSettings& programSettings) : program(programSettings) {}
  ListProgramSettings& program;  ///< what the program run's list makers carry over
  const ListMaker* maker = nullptr;  ///< the running list maker's row
  ListColumns columns = kFullListColumns;  ///< the edition's FILES.LST columns
  ListSettings settings;
  SectionCounters counters;
  FileTally totals;  ///< run totals of the open list
  bool ListOpened = false, HtmlHeaderWritten = false, FirstAreaDone = false;
  bool AreaRowShown = false;  ///< MainWindow holds a row of this section
  int AreaNumber = 0;         ///< the area being visited
  bool NoList = false;        ///< the current area has no FILES.LST
  std::string PageName;       ///< "fareaNNN.htm" of the current area
  /// Where the list's head goes: "HEADLIST.TMP", or for HTMLLIST the index
  /// page itself, which has no parts.
  TextOut head;
  TextOut body;  ///< "BODYLIST.TMP": area blocks and summary box
  FeedGathering feed;  ///< LASTUP: the open list's entries for its feed
};

}  // namespace zet
