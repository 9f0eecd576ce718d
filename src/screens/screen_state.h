#pragma once
// The state of a running screen maker (SCREEN, LOGON): the section's
// colours and switches, the areas as the run has read them and the totals
// of the screen being written, owned by the command's reading of its
// sections.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/switches.h"
#include "lists/list_columns.h"

namespace zet {

/// Written after every coloured field; not configurable.
inline constexpr std::string_view kResetColour = "@X0F";

/// Keys of [SCREEN] and [LOGON]. Set to these defaults when the section
/// reader starts and kept from one SECLEVEL line and section to the next.
struct ScreenSettings {
  std::string HeadColour = "@X1F";     ///< CLRHEAD: the board-name line
  std::string AreaColour = "@X0E";     ///< CLRAREA: area numbers
  std::string NameColour = "@X0A";     ///< CLRNAME: area names
  std::string FileColour = "@X0C";     ///< CLRFILE: file counts
  std::string ByteColour = "@X0C";     ///< CLRBYTE: byte counts
  std::string PrivateColour = "@X0C";  ///< CLRPRVT: every column of a private area
  bool Private = true;                 ///< PRIVATE: SCREEN lists private areas
  std::string Separator = " ";         ///< SEPARAT: between the columns
};

/// Counts are 64-bit: a board's lists easily hold more than 2 GB, and the
/// totals must not turn negative.
struct AreaCounts {
  std::int64_t Files = 0, Bytes = 0;
};

/// Room for an area's name: the name field of both record layouts.
inline constexpr std::size_t kAreaNameRoom = 41;

/// What the screens show of one area. The screens of a run differ only by
/// level: each area's record is read once for the run, its list counted
/// the first time a screen lists it.
struct ScreenArea {
  std::int32_t number = 0;
  std::int16_t level = 0;
  bool loaded = false;  ///< else its record could not be read: left out
  bool isPrivate = false, offLine = false;
  bool hasList = false;  ///< its list path names a drive
  bool counted = false;
  std::uint8_t nameSize = 0;
  std::array<char, kAreaNameRoom> name{};
  AreaCounts counts;  ///< once counted
  std::string_view Name() const { return {name.data(), nameSize}; }
};

/// The areas of the run so far, by number from 1.
struct ScreenAreas {
  std::vector<ScreenArea> byNumber;
  /// The list paths of the areas no screen has counted yet; a counted
  /// area's is dropped, so that a board of many areas keeps few.
  std::unordered_map<std::int32_t, std::string> uncountedLists;
};

/// What an edition changes in its screens.
struct ScreenForm {
  bool markers;  ///< "P" and "O" in front of an area line, and the private colour
  bool (*privateSwitch)(std::string_view value);  ///< how PRIVATE's value turns it on
  bool logEveryArea;  ///< " + Analyzing Area : " logged without the trace switch too
};
inline constexpr ScreenForm kFullScreenForm{true, SwitchOn, false};
inline constexpr ScreenForm kCompactScreenForm{false, WholeValueIsY, true};

/// One screen maker's run, made by its command's entry with its edition's
/// form and columns, and handed to every screen it writes.
struct ScreenRun {
  const ScreenForm* form = &kFullScreenForm;
  ListColumns columns = kFullListColumns;  ///< the edition's FILES.LST columns
  ScreenSettings settings;
  ScreenAreas areas;  ///< read for the command's run, not kept beyond it
  AreaCounts totals;  ///< over the areas written to the open screen file
};

}  // namespace zet
