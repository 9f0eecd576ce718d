#pragma once
// What tells the list makers apart. MKLIST and LASTUP write an ASCII list in
// two parts merged at the end of the section; HTMLLIST writes its index page
// and one page per area (src/html). The rows are put together where all
// their steps are known; each command's entry hands its row to
// ReadListSection. A step may hold what only its maker keeps (HTMLLIST's
// site).
#include <functional>
#include <string_view>

namespace zet {

struct CurrentArea;
struct ListRun;

/// The keys every list maker's section knows, in the order of their handlers.
inline constexpr std::string_view kListMakerKeys[] = {"LISTFILE", "ADDFILE", "ARCCMD",  "ARCDIZ",
                                                      "ARCCMT",   "ARCADD",  "ADDSUM",  "DELASCII",
                                                      "PRIVATE",  "MAXDESC", "DATE",    "AREA"};

struct ListMaker {
  /// The area body: the area written into the list.
  std::function<void(ListRun& listRun, const CurrentArea& area)> listArea{};
  /// LISTFILE: the list (or the index page) opened.
  std::function<void(ListRun& listRun)> openList{};
  /// An AREA line with the list open.
  std::function<void(ListRun& listRun)> startContents{};
  /// The end of the list: merged, or the index page closed.
  std::function<void(ListRun& listRun)> completeList{};
  /// A key only this maker knows; false for the others. None: no own keys.
  std::function<bool(ListRun& listRun, std::string_view key, std::string_view value)> applyKey{};
  /// With ARCCMD: the finished list packed.
  std::function<void(const ListRun& listRun)> archiveList{};
  /// ARCCMD packs the web site (ARCFILE, from the INDEX directory), not the list file.
  bool archivesSite = false;
  /// The run log names each area's page.
  bool logsAreaPage = false;
  /// After the total of files in the summary box.
  std::string_view filesWord = " Files";
};

}  // namespace zet
