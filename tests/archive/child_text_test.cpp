#include "archive/child_text.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace zet {
namespace {

TEST(ChildText, LineEndsAndUtf8BecomeWhatThePcConsoleShows) {
  struct Case {
    std::vector<std::string> pieces;
    std::string shown;
  } cases[] = {
      {{"one\ntwo\n"}, "one\r\ntwo\r\n"},
      {{"dos\r\nline\r\n"}, "dos\r\nline\r\n"},
      {{"cr\r", "\nsplit"}, "cr\r\nsplit"},
      {{"caf\xC3\xA9 \xE2\x95\x94\xE2\x95\x90"}, std::string("café ╔═"_cp)},
      {{"caf\xC3", "\xA9!"}, std::string("café!"_cp)},      // a sequence split between pieces
      {{"\xE2\x82\xAC"}, "?"},                             // the euro sign has no CP437 form
      {{"\xCD\xCD raw"}, std::string("══ raw"_cp)},        // CP437 bytes of a DOS program
  };
  for (const Case& c : cases) {
    ChildText text;
    std::string shown;
    for (const std::string& piece : c.pieces) shown += text.Convert(piece);
    EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace
}  // namespace zet
