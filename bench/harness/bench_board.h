#pragma once
// The benchmark's boards: N generated areas of 1,000 entries each, the first
// tenth with their files on disk (for the sysop links, FILELST and EXECCMD),
// a drop file, the icons of the web site and one configuration for every
// command; the same lists in the older layout of the compact edition; or
// one area of N files for EXECCMD with a real program.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace zet::bench {

struct BenchBoard {
  std::filesystem::path dir;  ///< current directory of the runs; drive C: is dir/c
  int areas = 0;
  int areasWithFiles = 0;  ///< areas 1..areasWithFiles have their files on disk
  std::int64_t entries = 0;
  std::int64_t listBytes = 0;
  /// Host paths of the areas' FILES.LST, by area number from 1.
  std::vector<std::filesystem::path> lists;
  std::filesystem::path AreaDir(int area) const { return lists[area - 1].parent_path(); }
  std::filesystem::path Drive() const { return dir / "c"; }
};

inline constexpr int kEntriesPerArea = 1000;
/// The levels of the SCREEN sections: one screen each.
inline constexpr int kScreenLevels[] = {10, 20, 30, 40, 50};
/// The caller's level in the drop file: LOGON writes dirs20.bbs.
inline constexpr int kCallerLevel = 20;
/// The web site's icons, in the board's directory.
inline constexpr const char* kIconFiles[] = {"DEFAULT.GIF", "TEXT.GIF", "ARCHIVE.GIF", "IMAGE.GIF", "MUSIC.GIF"};

BenchBoard MakeBenchBoard(const std::filesystem::path& dir, int areas);
/// The older layout with a configuration for its MKLIST; no files on disk.
BenchBoard MakeOlderBenchBoard(const std::filesystem::path& dir, int areas);
/// One area of `files` files on disk, and EXECCMD running `true` for each.
BenchBoard MakeExecBenchBoard(const std::filesystem::path& dir, int files);

}  // namespace zet::bench
