#pragma once
// The state of a running screen maker (SCREEN, LOGON): the section's
// colours and switches and the totals of the screen being written.
#include <cstdint>
#include <string>
#include <string_view>

#include "config/switches.h"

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

/// What an edition changes in its screens.
struct ScreenForm {
  bool markers;  ///< "P" and "O" in front of an area line, and the private colour
  bool (*privateSwitch)(std::string_view value);  ///< how PRIVATE's value turns it on
  bool logEveryArea;  ///< " + Analyzing Area : " logged without the trace switch too
};
inline constexpr ScreenForm kFullScreenForm{true, SwitchOn, false};
inline constexpr ScreenForm kCompactScreenForm{false, WholeValueIsY, true};

struct ScreenState {
  const ScreenForm* form = &kFullScreenForm;
  ScreenSettings settings;
  AreaCounts totals;  ///< over the areas written to the open screen file
  void Reset() { *this = ScreenState{}; }
};
extern ScreenState screens;

}  // namespace zet
