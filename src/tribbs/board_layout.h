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
  RecordField flags{};  ///< width 0: the older record's two markers instead
  bool nameCutAtDoubleBlank = false;
  /// The older record: a 16-bit 1 marks a private or a CD-ROM area.
  int privateMarkerOffset = 0, cdRomMarkerOffset = 0;
};

struct BoardLayout {
  std::string_view name{};    ///< "current", "older": how an operator tells them
  std::string_view readBy{};  ///< the program made for it
  AreaRecordLayout area{};
  int systemRecordSize = 0, systemLevelOffset = 0;
  std::string_view areaFile{}, accessFile{}, systemFile{};
  /// What the PATH line opens, in this order, before it counts the areas.
  std::span<const std::string_view> dataSet{};
};

inline constexpr std::string_view kFullDataSet[] = {"MWORK\\MCONF.DAT", "MWORK\\FAREA.DAT",
                                                    "MWORK\\USERS.DAT", "MWORK\\NETWORK.DAT"};
inline constexpr BoardLayout kFullBoardLayout{
    .name = "current",
    .readBy = "zetfl",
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

/// The older layout of the compact edition: 1280-byte areas with the two
/// markers, a 254-byte system record, no NETWORK.DAT.
inline constexpr std::string_view kOlderDataSet[] = {"MWORK\\MCONF.DAT", "MWORK\\FAREA.DAT",
                                                     "MWORK\\USERS.DAT"};
inline constexpr BoardLayout kOlderBoardLayout{
    .name = "older",
    .readBy = "zetfile",
    .area = {.size = 1280,
             .name = {6, 41},
             .path = {47, 81},
             .list = {209, 81},
             .nameCutAtDoubleBlank = true,
             .privateMarkerOffset = 4,
             .cdRomMarkerOffset = 371},
    .systemRecordSize = 254,
    .systemLevelOffset = 111,
    .areaFile = "MWORK\\FAREA.DAT",
    .accessFile = "MWORK\\USERS.SPF",
    .systemFile = "SYSDAT1.DAT",
    .dataSet = kOlderDataSet,
};

/// Every layout a board may be in, for telling a board of another edition.
inline constexpr const BoardLayout* kBoardLayouts[] = {&kFullBoardLayout, &kOlderBoardLayout};

}  // namespace zet
