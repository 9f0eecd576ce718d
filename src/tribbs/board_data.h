#pragma once
// The board's binary data files: file areas, per-user area access, system
// record. Only ever read, through shared opens that retry while the board
// holds a file locked.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dos_file.h"
#include "tribbs/board_layout.h"

namespace zet {

/// One record of MWORK\FAREA.DAT as stored, as long as the layout's record.
struct FileAreaRecord {
  std::vector<unsigned char> bytes;
};

/// The view of one area record, as LoadCurrentArea reads it and the walks
/// hand it to what works on the area.
struct CurrentArea {
  std::string Name;      ///< 41 characters as stored
  std::string Path;      ///< cut at the first double blank
  std::string ListPath;  ///< 81 characters as stored
  std::int16_t Level = 0;
  std::string Flags;     ///< the 10 flag bytes, for BitIsSet
  std::int16_t SortType = 0;  ///< signed as stored: FFFFh is -1
  std::array<std::string, 10> ExtraDir;  ///< blanks and NULs removed; empty = no slot

  bool IsPrivate() const;
  bool IsCdRom() const;
  bool IsOffLine() const;
};

enum class ShareMode { ReadWrite, ReadShared };

struct BoardState {
  const BoardLayout* Layout = &kFullBoardLayout;  ///< the edition's
  std::string BbsPath;
  std::int32_t AreaCount = 0;
  FileAreaRecord record;  ///< the area record read last
  std::vector<unsigned char> system;  ///< the system record, as long as the layout's
  std::int16_t SystemLevel = 0;
  unsigned char AccessByte = 0;
  bool SystemUnread = false, AccessUnread = false;  ///< said in the run log already
  ShareMode shareMode = ShareMode::ReadWrite;
  /// The two files read once per area, kept open from read to read while
  /// their names still name them unchanged.
  BinaryIn areaFile, accessFile;
  void Reset() { *this = BoardState{}; }
};
extern BoardState board;

void SetShareMode(ShareMode mode);
void CountBoardFiles();
/// Empty when record n was read, else why not.
std::string ReadFileArea(int n);
/// Record n's view into `area`; false, with a run-log line, when the
/// area's record could not be read: the area is then left out.
[[nodiscard]] bool LoadCurrentArea(int n, CurrentArea& area);
/// Records first..last loaded one after another, read many at once:
/// `loaded(n, area)` with the view of every record read; one that cannot be
/// read is left out as LoadCurrentArea leaves it out.
void LoadCurrentAreas(int first, int last, const std::function<void(int n, const CurrentArea& area)>& loaded);
/// The records one read of LoadCurrentAreas takes.
int AreasReadAtOnce();
void ReadSystemRecord();
void ReadAreaAccess(int user, int area);

}  // namespace zet
