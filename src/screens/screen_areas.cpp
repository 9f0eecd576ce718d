#include "screens/screen_areas.h"

#include <algorithm>
#include <string>

#include "lists/entry_tally.h"
#include "lists/files_lst.h"
#include "platform/dos_file.h"
#include "platform/terminal.h"
#include "screens/area_rows.h"
#include "tribbs/board_data.h"
#include "tribbs/board_layout.h"

namespace zet {

static_assert(kFullBoardLayout.area.name.width == kAreaNameRoom &&
              kOlderBoardLayout.area.name.width == kAreaNameRoom);

namespace {

ScreenArea FromCurrentArea(std::int32_t n, const CurrentArea& view) {
  ScreenArea area;
  area.number = n;
  area.level = view.Level;
  area.loaded = true;
  area.isPrivate = view.IsPrivate();
  area.offLine = view.IsOffLine();
  area.hasList = view.ListPath.find(':') != std::string::npos;
  area.nameSize = static_cast<std::uint8_t>(std::min(view.Name.size(), kAreaNameRoom));
  std::copy_n(view.Name.begin(), area.nameSize, area.name.begin());
  return area;
}

// One open: a list that cannot be opened is an area without entries.
AreaCounts CountList(const ListColumns& columns, const ScreenArea& area, const std::string& listPath) {
  AreaCounts counts;
  TextIn list;
  if (list.Open(listPath) != 0) return counts;
  for (auto lines = list.NextLines(); !lines.empty(); lines = list.NextLines()) {
    TallyEntries(lines, columns, counts.Files, counts.Bytes);
    // Shown when a frame would show it; the area's line draws the final row.
    if (TerminalFrameDue()) DrawAreaRow(area, counts);
  }
  list.Close();
  return counts;
}

// The records from n on that one read takes, as far as the board goes; the
// areas already read keep what the run read of them.
void LoadAreasFrom(ScreenAreas& walked, std::int32_t n) {
  std::vector<ScreenArea>& areas = walked.byNumber;
  std::int32_t last = std::max(n, std::min(board.AreaCount, n + AreasReadAtOnce() - 1));
  if (static_cast<std::size_t>(last) > areas.size()) {
    // Room for the whole board at once: no copies while it is walked.
    areas.reserve(std::max<std::size_t>(static_cast<std::size_t>(last), static_cast<std::size_t>(board.AreaCount)));
    areas.resize(static_cast<std::size_t>(last));
  }
  LoadCurrentAreas(n, last, [&walked, &areas](int loaded, const CurrentArea& view) {
    ScreenArea& area = areas[static_cast<std::size_t>(loaded) - 1];
    if (area.loaded) return;
    area = FromCurrentArea(loaded, view);
    if (area.hasList) walked.uncountedLists[loaded] = view.ListPath;
  });
}

}  // namespace

ScreenArea* WalkedArea(ScreenRun& screens, std::int32_t n) {
  if (n < 1) return nullptr;
  std::vector<ScreenArea>& areas = screens.areas.byNumber;
  if (static_cast<std::size_t>(n) > areas.size() || !areas[static_cast<std::size_t>(n) - 1].loaded)
    LoadAreasFrom(screens.areas, n);
  ScreenArea& area = areas[static_cast<std::size_t>(n) - 1];
  return area.loaded ? &area : nullptr;
}

const AreaCounts& ListCounts(ScreenRun& screens, ScreenArea& area) {
  if (area.counted) return area.counts;
  auto& lists = screens.areas.uncountedLists;
  if (auto path = lists.find(area.number); path != lists.end()) {
    area.counts = CountList(screens.columns, area, path->second);
    lists.erase(path);
  }
  area.counted = true;
  return area.counts;
}

}  // namespace zet
