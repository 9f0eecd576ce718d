#pragma once
// TriBBS display codes in a screen file: "@X" + two hexadecimal digits
// (background, then foreground) sets the colour, "@CLS@" clears the
// caller's screen, "@MORE@" waits for a key, "@MOREON@" makes every full
// page wait. Anything else is text.
#include <string>
#include <string_view>
#include <vector>

namespace zet {

enum class DisplayCode { Text, Colour, Clear, More, MoreOn };

struct DisplayPiece {
  DisplayCode code = DisplayCode::Text;
  std::string text;    ///< Text: CP437 bytes as they stand
  int background = 0;  ///< Colour: 0-15
  int foreground = 0;  ///< Colour: 0-15
  bool operator==(const DisplayPiece&) const = default;
};

std::vector<DisplayPiece> SplitDisplayCodes(std::string_view text);

}  // namespace zet
