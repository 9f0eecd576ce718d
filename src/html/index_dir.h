#pragma once
// The INDEX directory: receiving the site, the images and extra files the
// section names, and emptied of the previous site's other files.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "html/html_text.h"
#include "platform/output_target.h"

namespace zet {

/// The site HTMLLIST's run is writing. Its files (the index page, the area pages, the
/// images and extra files copied into it) wait under work names until the
/// index page is complete, then go into place together, the index last, so
/// that a failed or killed run leaves the previous site as it was. The files
/// the INDEX directory held when the site was begun go after them, but for
/// those written again.
struct SiteState {
  PublishSet files;
  bool open = false;  ///< from the index page's create to its end
  std::string directory;  ///< as INDEX named it; empty when nothing is to go
  std::vector<std::string> old;  ///< DOS paths of its files then
  std::unordered_set<std::string> written;  ///< upper-case DOS paths this run wrote
  /// The index page's, chosen when its head is written: its rows and foot follow it.
  PageCharset indexCharset = PageCharset::CodePage;
  void ResetCleaning();
};

/// Marks the directory's plain files (a prefix ending in "\") to be erased
/// once its new site is written: the files DOS searches see, and the area
/// pages of areas 1000 and up, whose names are longer than 8.3.
void CleanIndexDir(SiteState& site, std::string_view directory);
/// A file the new site holds: it stays.
void KeepInIndexDir(SiteState& site, std::string_view dosPath);
/// The index page is complete: the site goes into place, then the marked
/// files it did not write are erased. A failure ends the run with the
/// run-time error convention, the previous site left whole.
void FinishIndexDir(SiteState& site);
/// Copies the file to the INDEX directory `index` + its name; returns the
/// name, or an empty text (logged with the key and value of the
/// configuration line that names it) when it is missing.
std::string CopyToIndexDir(SiteState& site, std::string_view index, std::string_view name, std::string_view key,
                           std::string_view value);
/// As CopyToIndexDir, the copy named as the pages reference it (lower case).
std::string CopyImageToIndexDir(SiteState& site, std::string_view index, std::string_view name, std::string_view key,
                                std::string_view value);
/// Byte copy, published with the site while one is being written; does
/// nothing when the source cannot be opened, the target cannot be created
/// or both name the same file.
void CopyFile(SiteState& site, std::string_view source, std::string_view target);

}  // namespace zet
