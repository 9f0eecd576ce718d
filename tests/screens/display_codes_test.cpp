/*
 * Splits screen lines into pieces of text and display codes and compares them with hand-built
 * lists. The helpers leave fields a piece does not use empty or zero, so whole pieces can be
 * compared.
 */
#include "screens/display_codes.h"

#include <gtest/gtest.h>

namespace zet {
namespace {

DisplayPiece Text(std::string text) { return {DisplayCode::Text, std::move(text), 0, 0}; }
DisplayPiece Colour(int background, int foreground) { return {DisplayCode::Colour, {}, background, foreground}; }
DisplayPiece Code(DisplayCode code) { return {code, {}, 0, 0}; }

TEST(DisplayCodes, ScreenLinesSplitIntoTextAndCodes) {
  using V = std::vector<DisplayPiece>;
  // In "@X0E" the first hex digit is the background, 0, the second the foreground, 14. Incomplete
  // or invalid codes stay in the surrounding text.
  struct Case {
    std::string line;
    V want;
  } cases[] = {
      {"@CLS@@MOREON@", {Code(DisplayCode::Clear), Code(DisplayCode::MoreOn)}},
      {"@MORE@\r\n", {Code(DisplayCode::More), Text("\r\n")}},
      {" @X0E  7@X0F a", {Text(" "), Colour(0, 14), Text("  7"), Colour(0, 15), Text(" a")}},
      {"@x4f", {Colour(4, 15)}},
      {"user@host @XZZ @X1", {Text("user@host @XZZ @X1")}},
      {"@MOREX", {Text("@MOREX")}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitDisplayCodes(c.line), c.want) << c.line;
}

}  // namespace
}  // namespace zet
