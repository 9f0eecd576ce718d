// screenview FILE: a change-area screen (dirs10.bbs) as a caller sees it,
// for operators previewing their screens.
#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/console.h"
#include "platform/terminal.h"
#include "screen_pager.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: screenview FILE\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "screenview: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  zet::TerminalStart();
  screenview::ShowDisplayFile(bytes.str());
  zet::TerminalFinish(zet::console.screen);
  return 0;
}
