/*
 * Makes the files of each area that has them differ from its FILES.LST, which still describes them
 * as they were. ChangeAreaFiles runs once and saves every such list; RestoreLists then puts the
 * saved lists back as often as needed. The area files stay changed, so each restored list meets
 * the same differences.
 */
#include "harness/area_changes.h"

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace zet::bench {

namespace fs = std::filesystem;

namespace {

/// Names of the list's entries, in list order.
std::vector<std::string> ListedNames(const fs::path& list) {
  std::ifstream in(list, std::ios::binary);
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    // A line starting with a space continues a description and names no file.
    if (line.empty() || line[0] == ' ') continue;
    std::string name = line.substr(0, 12);
    // "README.TXT  " gives "README.TXT"; a name filling all 12 columns has no space and stays
    // whole.
    names.push_back(name.substr(0, name.find(' ')));
  }
  return names;
}

fs::path KeptList(const fs::path& kept, int area) { return kept / (std::to_string(area) + ".LST"); }

}  // namespace

void ChangeAreaFiles(const BenchBoard& board, const fs::path& kept) {
  fs::create_directories(kept);
  constexpr int kGoneEvery = kEntriesPerArea / kFilesGone, kGrownEvery = kEntriesPerArea / kFilesGrown,
                kRedatedEvery = kEntriesPerArea / kFilesRedated;
  for (int area = 1; area <= board.areasWithFiles; ++area) {
    fs::path dir = board.AreaDir(area);
    std::vector<std::string> names = ListedNames(board.lists[area - 1]);
    for (std::size_t k = 0; k < names.size(); ++k) {
      fs::path file = dir / names[k];
      // First match wins, so a position due for two changes gets one; a later branch would throw
      // on a file already removed.
      if (k % kGoneEvery == 1) fs::remove(file);
      else if (k % kGrownEvery == 7) {
        fs::file_time_type written = fs::last_write_time(file);
        fs::resize_file(file, fs::file_size(file) + 1000);
        fs::last_write_time(file, written);  // only the size differs
      }
      else if (k % kRedatedEvery == 17)
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(24 * 30));
    }
    for (int k = 0; k < kFilesUploaded; ++k) {
      std::string name = "UPL" + std::to_string(10000 + k) + ".TXT";
      std::ofstream(dir / name, std::ios::binary) << "Uploaded text " << k << "\r\n";
    }
    fs::copy_file(board.lists[area - 1], KeptList(kept, area), fs::copy_options::overwrite_existing);
  }
}

void RestoreLists(const BenchBoard& board, const fs::path& kept) {
  for (int area = 1; area <= board.areasWithFiles; ++area) {
    fs::copy_file(KeptList(kept, area), board.lists[area - 1], fs::copy_options::overwrite_existing);
    // Removing a backup that isn't there is no error, so this also works before the first run.
    fs::remove(board.AreaDir(area) / "FILES.BAK");
  }
}

}  // namespace zet::bench
