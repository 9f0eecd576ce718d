#include "app/config_value_check.h"

#include <gtest/gtest.h>

namespace zet {
namespace {

TEST(ConfigValueCheck, ValuesTheCommandsReadAsSomethingElse) {
  struct Case {
    ConfigValueLine line;
    bool mistake;
  } cases[] = {
      {{"[INIT]", "BBS", "Night;Owl", true}, false},  // kept as written: a ";" of its own
      {{"[INIT]", "BBS", "Night Owl ; the best", true}, true},
      {{"[INIT]", "DEFAULT", "MKLIST;LASTUP", false}, true},
      {{"[EXECCMD]", "EXECFCMD", "*,scan %FILE%", true}, false},
      {{"[EXECCMD]", "EXECFCMD", "scan %FILE%", true}, true},
      {{"[MKLIST]", "MAXDESC", "", false}, true},  // no number: the run ends with code 10
      {{"[MKLIST]", "MAXDESC", "-3", false}, false},
      {{"[LASTUP]", "DATE", "", false}, false},
      {{"[LASTUP]", "DATE", "7DAYS", false}, true},
      {{"[SCREEN]", "SECLEVEL", "40000", false}, true},
      {{"[SCREEN]", "SECLEVEL", "all", true}, true},  // the compact edition takes only ALL
      {{"[LOGON]", "SECLEVEL", "@USER@", false}, false},
      {{"[FILELST]", "AREA", "3-7", false}, false},
      {{"[FILELST]", "AREA", " 9 - 20 ", true}, false},
      {{"[FILELST]", "AREA", "", false}, false},
      {{"[FILELST]", "AREA", "-", false}, true},
      {{"[FILELST]", "AREA", "3-", false}, true},
      {{"[FILELST]", "AREA", "ONE", false}, true},
      {{"[FILELST]", "AREA", "*-5", false}, true},
      {{"[HTMLLIST]", "CHARSET", "UTF-8", false}, false},
      {{"[HTMLLIST]", "CHARSET", "", false}, false},  // as without the key
      {{"[HTMLLIST]", "CHARSET", "LATIN1", false}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!ValueMistake(c.line).empty(), c.mistake) << c.line.key << " = " << c.line.value;
}

TEST(ConfigValueCheck, UTF8TextIsToldFromCodePage437) {
  struct Case {
    const char* line;
    bool utf8;
  } cases[] = {
      {"BBS=Caf\xC3\xA9", true},
      {"BBS=\xE2\x95\x94\xE2\x95\x90 \xF0\x9F\xA6\x89", true},  // box characters, an owl
      {"BBS=Caf\x82", false},
      {"BBS=\xC9\xCD\xBB", false},  // the code page's own box characters
      {"BBS=plain", false},
      {"BBS=Caf\xC3", false},          // cut short
      {"BBS=\xC0\xAF", false},         // an overlong "/"
      {"BBS=\xED\xA0\x80", false},     // a surrogate
      {"BBS=\xF4\x90\x80\x80", false}, // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(HoldsUtf8Text(c.line), c.utf8) << c.line;
}

}  // namespace
}  // namespace zet
