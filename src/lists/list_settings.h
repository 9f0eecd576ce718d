#pragma once
// The state of a running list maker (MKLIST, LASTUP, HTMLLIST): the keys of
// its sections, the driver's flags, the counters and the run totals.
#include <cstdint>
#include <string>

namespace zet {

/// Keys of [MKLIST], [LASTUP] and [HTMLLIST]; lifetimes as commented.
struct ListSettings {
  // per run
  std::string ListFile, AddFile, ArcCmd, ArcDiz, ArcCmt;
  std::string DelAscii = "N", Private = "N";
  // per section
  std::int32_t MaxDesc = 0;
  std::string Header, Footer, Path2Fil, Path2Img, BckgImg, ArcFile;
  std::string Text, Archive, Image, Music;
  std::string ImgDef, ImgTxt, ImgArc, ImgImg, ImgMus;
  std::string ForSysop = "N";
};

/// Values kept for the whole program run, so that in ALL a value of an
/// earlier list maker carries over to a later one.
struct ListProgramSettings {
  std::string ArcAdd, AddSum, Date, Index;
  void Reset() { *this = ListProgramSettings{}; }
};
extern ListProgramSettings listProgram;

/// Per-section counters of visited areas by kind.
struct SectionCounters {
  std::int16_t AreasListed = 0, CdRom = 0, HardDisk = 0, OnLine = 0, OffLine = 0;
};

struct ListMakerState {
  ListSettings settings;
  SectionCounters counters;
  std::int32_t TotalFiles = 0, TotalBytes = 0;  ///< run totals of the open list
  bool ListOpened = false, HtmlHeaderWritten = false, FirstAreaDone = false;
  bool NoList = false;      ///< the current area has no FILES.LST
  std::string PageName;     ///< "fareaNNN.htm" of the current area
  void Reset() { *this = ListMakerState{}; }
};
extern ListMakerState listMaker;

}  // namespace zet
