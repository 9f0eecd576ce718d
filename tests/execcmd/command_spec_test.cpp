// The EXECFCMD specification: which files it matches, what line each gets.
#include "execcmd/command_spec.h"

#include <gtest/gtest.h>

namespace zet {
namespace {

TEST(CommandSpecTest, ExtensionBeforeTheFirstCommaMatchesWithoutRegardToCase) {
  struct Case {
    std::string_view value, name;
    bool matches;
  } cases[] = {
      {"ZIP,SCAN %FILE%", "A.ZIP", true},
      {"ZIP,SCAN %FILE%", "B.ARJ", false},
      {"zip,unzip -t %FILE%", "A.ZIP", true},    // the extension as written in lower case
      {"Zip,x", "OLD.ZIP", true},
      {"ZIPPED,x", "A.ZIP", true},               // three characters count
      {"ZIP,x", "A.ZIPX", true},                 // of the file's too
      {"*,ECHO %NAME%", "README", true},
      {"REA,x", "README", true},                 // no ".": its first three characters
      {"TXT,x", "A.B.TXT", false},               // after the first "."
      {"B,x", "A.B.TXT", false},
      {"SCAN %FILE%", "A.ZIP", false},           // no ",": matches nothing
      {",x", "A.ZIP", false},
      {" ZIP ,x", "A.ZIP", true},                // "EXECFCMD = ZIP,..." still means ZIP
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpecMatches(ParseCommandSpec(c.value), c.name), c.matches) << c.value << " / " << c.name;
}

TEST(CommandSpecTest, TemplateIsTheRestAfterTheFirstCommaAsWritten) {
  EXPECT_EQ(ParseCommandSpec("ZIP,unzip -t %FILE%,x"), (CommandSpec{"ZIP", "unzip -t %FILE%,x"}));
  EXPECT_EQ(ParseCommandSpec("ZIP, SCAN  %FILE% "), (CommandSpec{"ZIP", " SCAN  %FILE% "}));
  EXPECT_EQ(ParseCommandSpec("SCAN %FILE%"), CommandSpec{});
}

TEST(CommandSpecTest, PlaceholdersAreReplacedInOrderOfOccurrence) {
  struct Case {
    std::string_view commandTemplate, name, line;
  } cases[] = {
      {"PKUNZIP -T %FILE% >> %NAME%.LOG", "A1.ZIP", "PKUNZIP -T A1.ZIP >> A1.LOG"},
      {"ECHO %NAME%", "FILE_ID.DIZ", "ECHO FILE_ID"},
      {"COPY %NAME%.LOG %FILE% %NAME%", "B.ARJ", "COPY B.LOG B.ARJ B"},
      {"%FILE%%FILE%", "C.ZIP", "C.ZIPC.ZIP"},
      {"ECHO [%NAME%]", "README", "ECHO [README]"},  // no ".": the whole name
      {"unzip -t %file% > %Name%.log", "A.ZIP", "unzip -t A.ZIP > A.log"},
      {"SCAN %FILE%", "%NAME%.ZIP", "SCAN %NAME%.ZIP"},  // an inserted name is not searched
      {"%FILE", "A.ZIP", "%FILE"},
      {"clamscan %FILE% > %NAME%.LOG", "--REMOVE", "clamscan .\\--REMOVE > .\\--REMOVE.LOG"},
      {"SCAN %FILE% %NAME%", "-X.ZIP", "SCAN .\\-X.ZIP .\\-X"},
      {"SCAN", "A.ZIP", "SCAN"},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildCommandLine(c.commandTemplate, c.name), c.line) << c.commandTemplate;
}

}  // namespace
}  // namespace zet
