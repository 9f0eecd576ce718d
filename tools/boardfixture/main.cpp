// zetboard: writes the board a description file describes.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "boardfixture/board_fixture.h"

namespace {

constexpr const char* kUsage =
    "usage: zetboard [--drive X=DIR]... DESCRIPTION\n"
    "Writes the TriBBS board described in DESCRIPTION (\"-\" reads standard input).\n"
    "--drive X=DIR  host directory of DOS drive X: (wins over the description's drive lines)\n";

// False means the file could not be opened; an empty file succeeds with empty text. Binary mode
// hands the bytes over without line-end translation.
bool ReadDescription(const std::string& name, std::string& text) {
  std::ostringstream content;
  if (name == "-") {
    content << std::cin.rdbuf();
  } else {
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    content << in.rdbuf();
  }
  text = content.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  zet::fixture::DriveRoots drives;
  std::string descriptionName;
  for (int k = 1; k < argc; ++k) {
    std::string arg = argv[k];
    // The two-word form is folded into the one-word form, so a single check below serves both. A
    // trailing "--drive" without a value stays as it is and ends in the usage text.
    if (arg == "--drive" && k + 1 < argc) arg = "--drive=" + std::string(argv[++k]);
    // In "--drive=C=/tmp" the letter is at index 8, the second equals sign at 9 and the directory
    // from 10 on; a size above 10 therefore demands a directory that is not empty.
    if (arg.starts_with("--drive=") && arg.size() > 10 && arg[9] == '=') {
      drives[static_cast<char>(std::toupper(static_cast<unsigned char>(arg[8])))] = arg.substr(10);
    } else if (descriptionName.empty() && (arg == "-" || !arg.starts_with("-"))) {
      descriptionName = arg;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (descriptionName.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  std::string description;
  if (!ReadDescription(descriptionName, description)) {
    std::cerr << "zetboard: cannot read " << descriptionName << "\n";
    return 1;
  }
  // A board that cannot be built ends with code 1, as does an unreadable description; 2 is kept
  // for a wrong command line.
  try {
    auto summary = zet::fixture::BuildBoard(description, drives);
    std::cout << summary.areas << " areas, " << summary.entries << " entries, " << summary.filesOnDisk
              << " files on disk, " << summary.listBytes << " bytes of FILES.LST\n";
  } catch (const std::exception& error) {
    std::cerr << "zetboard: " << descriptionName << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
