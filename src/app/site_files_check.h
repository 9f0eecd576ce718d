#pragma once
// --check's view of the web sites a configuration makes: each INDEX
// directory and the files its [HTMLLIST] lines put there, so that only what
// the operator put there is reported as what HTMLLIST would erase.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zet {

struct SiteFinding {
  int line = 0;  ///< the INDEX (or FEED) line
  std::string text;
};

class SiteFilesCheck {
 public:
  /// A line of [HTMLLIST], in file order: INDEX names the directory the
  /// next copies go to, for the rest of the file.
  void Take(int line, std::string_view key, std::string_view value);
  /// A FEED line of [LASTUP]: the feed must not lie where a site is
  /// cleaned.
  void TakeFeed(int line, std::string_view dosPath);
  /// Each INDEX directory holding plain files that no site of the
  /// configuration writes; each feed in an INDEX directory.
  std::vector<SiteFinding> Findings() const;

 private:
  struct Index {
    int line = 0;
    std::string directory;
  };
  void Own(std::string_view dosPath);
  std::vector<Index> indexes_;
  struct Feed {
    int line = 0;
    std::string path;
  };
  std::vector<Feed> feeds_;
  std::string current_;  ///< the INDEX directory of the lines read so far
  std::unordered_set<std::string> own_;  ///< upper-case DOS paths a site writes
};

}  // namespace zet
