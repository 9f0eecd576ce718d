/*
 * Passes the command-line words, without the program's own name, to zet::RunProgram.
 */
#include <string>
#include <vector>

#include "frame/startup.h"

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  return zet::RunProgram(argv[0], words);
}
