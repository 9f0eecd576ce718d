#pragma once
// Where each field of a file-area record lies, and the sizes of the other
// data files, for the two layouts of the board's data set.
#include <string>

#include "boardfixture/board_model.h"

namespace zet::fixture {

inline constexpr int kAbsent = -1;

struct AreaRecordLayout {
  int size;
  int name, path, list, extraDirs;  ///< text fields: 41, 81, 81 and 10 x 81 bytes
  int level, sortType, flags;
  int privateMarker, cdRomMarker;
};

struct DataSetLayout {
  AreaRecordLayout area;
  int systemRecord, systemLevel;  ///< SYSDAT1.DAT size and SystemLevel offset
  int mconfRecord, userRecord, networkRecord;
  bool accessFile;  ///< MWORK\USERS.SPF
};

inline constexpr DataSetLayout kCurrentDataSet{
    {4096, 0, 41, 203, 446, 1256, 1260, 1262, kAbsent, kAbsent}, 4094, 1443, 1024, 1024, 256, true};

inline constexpr DataSetLayout kOlderDataSet{
    {1280, 6, 47, 209, kAbsent, 0, kAbsent, kAbsent, 4, 371}, 254, 111, 256, 256, kAbsent, false};

const DataSetLayout& DataSetOf(Layout layout);

/// The record bytes of one area.
std::string AreaRecord(const Area& area, const AreaRecordLayout& layout);

}  // namespace zet::fixture
