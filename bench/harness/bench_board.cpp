#include "harness/bench_board.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "boardfixture/board_fixture.h"

namespace zet::bench {

namespace fs = std::filesystem;

namespace {

constexpr const char* kInit =
    "[INIT]\r\nBBS=Benchmark Board\r\nPATH=C:\\TRIBBS\\\r\nPATH2NOD=C:\\TRIBBS\\NODE1\\\r\n"
    "DISPLAY=C:\\TRIBBS\\DISPLAY\\\r\n";

constexpr const char* kIcons =
    "IMGDEF=DEFAULT.GIF\r\nIMGTXT=TEXT.GIF\r\nIMGARC=ARCHIVE.GIF\r\nIMGIMG=IMAGE.GIF\r\nIMGMUS=MUSIC.GIF\r\n"
    "TEXT=TXT,DOC\r\nARCHIVE=ZIP,ARJ,EXE,LZH,RAR\r\nIMAGE=GIF,JPG,PCX\r\nMUSIC=MOD,MID,S3M\r\n";

void WriteConfigs(const BenchBoard& board) {
  std::string screens = "[SCREEN]\r\n";
  for (int level : kScreenLevels) screens += "SECLEVEL=" + std::to_string(level) + "\r\n";
  std::ofstream(board.dir / "ZETFL.CFG", std::ios::binary)
      << kInit << "[MKLIST]\r\nLISTFILE=ALLFILES.TXT\r\nAREA=*\r\n"
      << "[LASTUP]\r\nLISTFILE=NEWFILES.TXT\r\nDATE=7\r\nAREA=*\r\n"
      << "[HTMLLIST]\r\nINDEX=C:\\WWW\\\r\n" << kIcons << "AREA=*\r\n"
      << screens << "[LOGON]\r\nSECLEVEL=@USER@\r\n";
  std::ofstream(board.dir / "SYSOP.CFG", std::ios::binary)
      << kInit << "[HTMLLIST]\r\nINDEX=C:\\WWWSYS\\\r\n" << kIcons
      << "FORSYSOP=Y\r\nPATH2FIL=/files/\r\nAREA=1-" << board.areasWithFiles << "\r\n";
  std::ofstream(board.dir / "FILELST.CFG", std::ios::binary)
      << kInit << "[FILELST]\r\nMODLST=Y\r\nADD2LST=Y\r\nCHKSIZE=Y\r\nCHKDATE=Y\r\nSORTLST=Y\r\nAREA=1-"
      << board.areasWithFiles << "\r\n";
  std::ofstream(board.dir / "EXECCMD.CFG", std::ios::binary)
      << kInit << "[EXECCMD]\r\nEXECFCMD=*,REM %FILE%\r\nAREA=1-" << board.areasWithFiles << "\r\n";
  for (const char* icon : kIconFiles)
    std::ofstream(board.dir / icon, std::ios::binary) << "GIF89a";
}

BenchBoard NewBoard(const fs::path& dir, int areas) {
  BenchBoard board;
  board.dir = dir;
  board.areas = areas;
  // 1,000 areas give 100 with files. Below ten the division gives 0, which is raised to 1 so that
  // the AREA=1-N ranges are never 1-0.
  board.areasWithFiles = std::max(1, areas / 10);
  fs::create_directories(dir);
  for (int area = 1; area <= areas; ++area) {
    char name[16];
    std::snprintf(name, sizeof name, "A%04d", area);
    // Area 7 becomes c/GEN/A0007/FILES.LST. Pushing in ascending order puts area n at index n - 1,
    // which AreaDir relies on. The path is worked out here and not reported by BuildBoard, so it
    // has to agree with where BuildBoard puts the lists.
    board.lists.push_back(board.Drive() / "GEN" / name / "FILES.LST");
  }
  return board;
}

void Summarise(BenchBoard& board, const fixture::BoardSummary& summary) {
  board.entries = summary.entries;
  board.listBytes = summary.listBytes;
}

}  // namespace

BenchBoard MakeBenchBoard(const fs::path& dir, int areas) {
  BenchBoard board = NewBoard(dir, areas);
  std::string entries = std::to_string(kEntriesPerArea);
  std::string description = "bbs C:\\TRIBBS\\\nusers 1\n"
                            "dropfile C:\\TRIBBS\\NODE1\\\nuser 1\nname Bench Caller\nlevel " +
                            std::to_string(kCallerLevel) + "\ngenerate " + std::to_string(board.areasWithFiles) +
                            " areas " + entries + " entries\n";
  // For 1,000 areas this adds 900 without files to the 100 above. With a single area nothing
  // remains, and the line is left out instead of asking for 0 areas.
  if (areas > board.areasWithFiles)
    description += "generate " + std::to_string(areas - board.areasWithFiles) + " areas " + entries +
                   " entries no-files\n";
  Summarise(board, fixture::BuildBoard(description, {{'C', board.Drive()}}));
  for (const char* sub : {"WWW", "WWWSYS", "TRIBBS/DISPLAY"}) fs::create_directories(board.Drive() / sub);
  WriteConfigs(board);
  return board;
}

BenchBoard MakeOlderBenchBoard(const fs::path& dir, int areas) {
  BenchBoard board = NewBoard(dir, areas);
  // NewBoard sets at least 1, but each area generated here is no-files.
  board.areasWithFiles = 0;
  Summarise(board, fixture::BuildBoard("layout older\nbbs C:\\TRIBBS\\\ngenerate " + std::to_string(areas) +
                                           " areas " + std::to_string(kEntriesPerArea) + " entries no-files\n",
                                       {{'C', board.Drive()}}));
  std::ofstream(board.dir / "ZETFL.CFG", std::ios::binary)
      << "[INIT]\r\nBBS=Benchmark Board\r\nPATH=C:\\TRIBBS\\\r\n"
      << "[MKLIST]\r\nLISTFILE=ALLFILES.TXT\r\nADDFILE=\r\nAREA=*\r\n";
  return board;
}

BenchBoard MakeExecBenchBoard(const fs::path& dir, int files) {
  BenchBoard board = NewBoard(dir, 1);
  Summarise(board, fixture::BuildBoard("bbs C:\\TRIBBS\\\ngenerate 1 areas " + std::to_string(files) + " entries\n",
                                       {{'C', board.Drive()}}));
  std::ofstream(board.dir / "EXECCMD.CFG", std::ios::binary)
      << "[INIT]\r\nPATH=C:\\TRIBBS\\\r\n[EXECCMD]\r\nEXECFCMD=*,true %FILE%\r\nAREA=1\r\n";
  return board;
}

}  // namespace zet::bench
