// Words beginning with "--" are the port's own: answered without any
// configuration or run log, and never taken for an option word.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/port_options.h"
#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

TEST(PortOptions, DoubleDashWordsLeaveTheOthersInOrder) {
  SplitWords split = SplitPortOptions({"MKLIST", "--version", "MY.CFG", "--help", "Y", "--frob", "-h", "--served-dirs"});
  EXPECT_EQ(split.positional, (std::vector<std::string>{"MKLIST", "MY.CFG", "Y", "-h"}));
  EXPECT_TRUE(split.options.help);
  EXPECT_TRUE(split.options.version);
  EXPECT_TRUE(split.options.servedDirs);
  EXPECT_EQ(split.options.unknown, std::vector<std::string>{"--frob"});
}

// Runs zetfl in an empty temporary directory, so finding it still empty afterwards shows that the
// run left no file there.
class PortOptionRun : public ::testing::Test {
 protected:
  test::RunResult Run(const std::vector<std::string>& words) { return test::RunBuiltApart("zetfl", words, dir_.path()); }
  test::TempDir dir_;
};

TEST_F(PortOptionRun, HelpNeedsNoConfigurationAndTellsTheDrivesAndTheLog) {
  for (const std::vector<std::string>& words : {std::vector<std::string>{"--help"}, {"MKLIST", "--help"}}) {
    test::RunResult r = Run(words);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.errors, "");
    EXPECT_TRUE(r.output.starts_with("Zet FL V10.25\n")) << r.output;
    for (const char* told : {"Usage   : zetfl option path\\configfile\n", "Example : zetfl ALL MYFL.CFG\n",
                             "ZETFL_DRIVE_C=/srv/bbs/c", "ZETERROR.LOG", "--version", "--served-dirs [CONFIGFILE]"})
      EXPECT_NE(r.output.find(told), std::string::npos) << told;
  }
  EXPECT_TRUE(fs::is_empty(dir_.path())) << "no run log, no work file";
}

// The version goes to the output with code 0; an unknown option leaves the output empty and is
// reported on the error stream with code 1.
TEST_F(PortOptionRun, VersionAndUnknownOptions) {
  test::RunResult version = Run({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.output, "ZetFL 10.25\n");

  // MKLIST is a real command, but the unknown option before it must keep it from running.
  test::RunResult unknown = Run({"--halp", "MKLIST"});
  EXPECT_EQ(unknown.code, 1);
  EXPECT_EQ(unknown.output, "");
  EXPECT_EQ(unknown.errors, "zetfl: unknown option --halp; zetfl --help lists the options\n");
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

}  // namespace
}  // namespace zet
