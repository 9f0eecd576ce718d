/*
 * Starts the compact edition, which must be installed before RunProgram takes over.
 */
#include <string>
#include <vector>

#include "app/compact_edition.h"
#include "app/startup.h"

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  zet::InstallEdition(zet::kCompactEdition);
  return zet::RunProgram(argv[0], words);
}
