#pragma once
// Where an edition's board keeps its data: the files under the BBS path,
// the record sizes and the offsets of the fields that are read.
#include <span>
#include <string_view>

namespace zet {

struct RecordField {
  int offset = 0, width = 0;
};

/// One record of MWORK\FAREA.DAT.
struct AreaRecordLayout {
  int size = 0;
  RecordField name{}, path{}, list{};
  RecordField extraDir{};  ///< the first of `extraDirs` fields of this width
  int extraDirs = 0;
  int levelOffset = 0, sortOffset = 0;  ///< 16-bit fields
  RecordField flags{};
};

struct BoardLayout {
  AreaRecordLayout area{};
  int systemRecordSize = 0, systemLevelOffset = 0;
  std::string_view areaFile{}, accessFile{}, systemFile{};
  /// What the PATH line opens, in this order, before it counts the areas.
  std::span<const std::string_view> dataSet{};
};

inline constexpr std::string_view kFullDataSet[] = {"MWORK\\MCONF.DAT", "MWORK\\FAREA.DAT",
                                                    "MWORK\\USERS.DAT", "MWORK\\NETWORK.DAT"};
inline constexpr BoardLayout kFullBoardLayout{
    .area = {.size = 4096,
             .name = {0, 41},
             .path = {41, 81},
             .list = {203, 81},
             .extraDir = {446, 81},
             .extraDirs = 10,
             .levelOffset = 1256,
             .sortOffset = 1260,
             .flags = {1262, 10}},
    .systemRecordSize = 4094,
    .systemLevelOffset = 1443,
    .areaFile = "MWORK\\FAREA.DAT",
    .accessFile = "MWORK\\USERS.SPF",
    .systemFile = "SYSDAT1.DAT",
    .dataSet = kFullDataSet,
};

}  // namespace zet
