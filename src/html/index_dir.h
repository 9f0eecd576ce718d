#pragma once
// The INDEX directory: receiving the site, the images and extra files the
// section names, and emptied of the previous site's other files.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zet {

/// The files an INDEX directory held when its site was begun: erased once
/// the new site is written, so that readers always find a whole site.
struct SiteCleaning {
  std::string directory;  ///< as INDEX named it; empty when nothing is to go
  std::vector<std::string> old;  ///< DOS paths of its files then
  std::unordered_set<std::string> written;  ///< upper-case DOS paths this run wrote
  void Reset() { *this = SiteCleaning{}; }
};
extern SiteCleaning siteCleaning;

/// Marks the directory's plain files (a prefix ending in "\") to be erased
/// once its new site is written: the files DOS searches see, and the area
/// pages of areas 1000 and up, whose names are longer than 8.3.
void CleanIndexDir(std::string_view directory);
/// A file the new site holds: it stays.
void KeepInIndexDir(std::string_view dosPath);
/// The site is written: the marked files it did not write are erased.
void FinishIndexDir();
/// Copies the file to the INDEX directory + its name; returns the name, or
/// an empty text (logged with the configuration line) when it is missing.
std::string CopyToIndexDir(std::string_view name);
/// As CopyToIndexDir, the copy named as the pages reference it (lower case).
std::string CopyImageToIndexDir(std::string_view name);
/// Byte copy; does nothing when the source cannot be opened, the target
/// cannot be created or both name the same file.
void CopyFile(std::string_view source, std::string_view target);

}  // namespace zet
