// A board in the other edition's data layout is refused before anything is
// read or written; a board in the edition's own layout, however odd, never.
#include "tribbs/other_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/e2e.h"

namespace zet {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::int64_t, std::less<>>;  // name, size

Files CurrentBoard(std::int64_t areas) {
  return {{"MWORK\\MCONF.DAT", 1024}, {"MWORK\\FAREA.DAT", 4096 * areas}, {"MWORK\\USERS.DAT", 1024},
          {"MWORK\\NETWORK.DAT", 256}, {"SYSDAT1.DAT", 4094}};
}
Files OlderBoard(std::int64_t areas) {
  return {{"MWORK\\MCONF.DAT", 256}, {"MWORK\\FAREA.DAT", 1280 * areas}, {"MWORK\\USERS.DAT", 256},
          {"SYSDAT1.DAT", 254}};
}
Files Without(Files files, const std::string& name) {
  files.erase(name);
  return files;
}
Files With(Files files, const std::string& name, std::int64_t size) {
  files[name] = size;
  return files;
}

OtherLayout Find(const BoardLayout& own, const Files& files) {
  return FindOtherLayout(own, [&files](std::string_view name) {
    auto file = files.find(name);
    return file == files.end() ? BoardFileFound{} : BoardFileFound{true, file->second};
  });
}

TEST(OtherLayout, OnlyABoardSurelyInTheOtherLayoutIsTold) {
  const BoardLayout& full = kFullBoardLayout;
  const BoardLayout& older = kOlderBoardLayout;
  struct Case {
    const char* what;
    const BoardLayout& own;
    Files files;
    const BoardLayout* found;
  } cases[] = {
      {"current board, 4 areas", older, CurrentBoard(4), &full},
      {"current board, 5 areas: 16 older records, whole in both", older, CurrentBoard(5), &full},
      {"current board, 5 areas, no system file: one fact only", older, Without(CurrentBoard(5), "SYSDAT1.DAT"),
       nullptr},
      {"older board, 3 areas", full, OlderBoard(3), &older},
      {"older board, 3 areas and a partial one", full, With(OlderBoard(3), "MWORK\\FAREA.DAT", 3940), &older},
      {"older board, 16 areas, no system file: one fact only", full, Without(OlderBoard(16), "SYSDAT1.DAT"),
       nullptr},
      {"each on its own layout", full, CurrentBoard(4), nullptr},
      {"each on its own layout", older, OlderBoard(4), nullptr},
      {"current board with a partial record at the end", full, With(CurrentBoard(7), "MWORK\\FAREA.DAT", 28772),
       nullptr},
      {"current board without NETWORK.DAT: its own system file", full,
       Without(CurrentBoard(5), "MWORK\\NETWORK.DAT"), nullptr},
      {"current board without NETWORK.DAT or system file: its own area size", full,
       Without(Without(CurrentBoard(4), "MWORK\\NETWORK.DAT"), "SYSDAT1.DAT"), nullptr},
      {"current board whose NETWORK.DAT cannot be opened", full,
       With(With(CurrentBoard(5), "MWORK\\NETWORK.DAT", -1), "SYSDAT1.DAT", -1), nullptr},
      {"an empty board", full, {}, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.own, c.files).layout, c.found) << c.what;
}

TEST(OtherLayout, SaysWhatToldIt) {
  EXPECT_EQ(Find(kOlderBoardLayout, CurrentBoard(4)).facts,
            "MWORK\\FAREA.DAT: 4 records of 4096 bytes; SYSDAT1.DAT: 4094 bytes; MWORK\\NETWORK.DAT there");
  EXPECT_EQ(Find(kFullBoardLayout, With(OlderBoard(3), "MWORK\\FAREA.DAT", 3940)).facts,
            "SYSDAT1.DAT: 254 bytes; no MWORK\\NETWORK.DAT");
}

/// Every file below `dir` with its bytes, but the run log.
std::map<std::string, std::string> Tree(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().filename() != "ZETERROR.LOG")
      files[entry.path().string()] = test::ReadBytes(entry.path());
  return files;
}

struct Night {
  const char* board;   // below samples/
  const char* config;  // below samples/
  const char* right;   // the edition made for the board
  const char* wrong;
  std::string layout, facts, use;
  int pathLine;
};

// A good night of the right edition, then the wrong one over its outputs.
TEST(OtherLayout, TheWrongEditionWritesNothingAndSaysWhichOneReadsTheBoard) {
  const fs::path samples = fs::path(ZET_SOURCE_DIR) / "samples";
  Night nights[] = {
      {"board/board.txt", "ZETFL.CFG", "zetfl", "zetfile", "current",
       "MWORK\\FAREA.DAT: 9 records of 4096 bytes; SYSDAT1.DAT: 4094 bytes; MWORK\\NETWORK.DAT there", "zetfl", 6},
      {"compact/board.txt", "compact/ZETFL.CFG", "zetfile", "zetfl", "older",
       "MWORK\\FAREA.DAT: 7 records of 1280 bytes; SYSDAT1.DAT: 254 bytes; no MWORK\\NETWORK.DAT", "zetfile", 7},
  };
  for (const Night& night : nights) {
    SCOPED_TRACE(night.wrong);
    test::TempDir dir;
    fs::path work = dir / "work";
    for (const char* directory : {"c/LISTS", "c/TRIBBS/DISPLAY", "c/WWW", "work"}) fs::create_directories(dir / directory);
    test::RunResult built = test::RunBuilt("zetboard", {"--drive", "C=" + (dir / "c").string(),
                                                        (samples / night.board).string()}, dir.path(), {});
    ASSERT_EQ(built.code, 0) << built.output;
    fs::path configDir = (samples / night.config).parent_path();
    fs::copy_file(samples / night.config, work / "ZETFL.CFG");
    for (const char* name : {"WELCOME.TXT", "COMMENT.TXT", "ALLFILES.DIZ", "OLDMILL.DIZ"})
      if (fs::exists(configDir / name)) fs::copy_file(configDir / name, dir / "c/LISTS" / name);
    for (const fs::directory_entry& icon : fs::directory_iterator(samples / "html"))
      fs::copy_file(icon.path(), work / icon.path().filename());
    test::Environment env = {{"ZETFL_DRIVE_C", (dir / "c").string()}};
    test::RunResult good = test::RunBuilt(night.right, {"ALL"}, work, env);
    ASSERT_EQ(good.code, 0) << good.output;
    std::map<std::string, std::string> before = Tree(dir.path());

    test::RunResult r = test::RunBuiltApart(night.wrong, {"ALL"}, work, env);
    std::string line = "C:\\TRIBBS\\ -> " + (dir / "c/TRIBBS").string() + " holds the " + night.layout +
                       " data layout: use " + night.use + " (" + night.facts + ")";
    EXPECT_EQ(r.code, 11);
    EXPECT_EQ(r.errors,
              std::string(night.wrong) + ": Run-time error 11 (board data in another layout): " + line + "\n");
    EXPECT_EQ(test::ReadCrLfLines(work / "ZETERROR.LOG"),
              (std::vector<std::string>{"  ! Run-time error 11 (board data in another layout)", "  ! " + line,
                                        "  ! while reading the config file line : PATH = C:\\TRIBBS\\"}));
    EXPECT_TRUE(Tree(dir.path()) == before) << "lists, screens and pages as the good night left them";

    test::RunResult check = test::RunBuiltApart(night.wrong, {"--check"}, work, env);
    EXPECT_EQ(check.code, 1);
    std::string finding = "ZETFL.CFG: line " + std::to_string(night.pathLine) + ": " + line + "\n";
    EXPECT_NE(check.output.find(finding), std::string::npos) << check.output;
  }
}

}  // namespace
}  // namespace zet
