#include "lists/ascii_bodies.h"

#include <string>

#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/area_walk.h"
#include "lists/files_lst.h"
#include "lists/list_layout.h"
#include "lists/new_files.h"
#include "lists/upload_feed.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

/// What tells the two ASCII bodies apart.
struct AsciiBody {
  // Turns on the new-file test and, with it, the window that test needs.
  bool newOnly;
  int continuationWidth;  ///< as PadRight's n
  std::string_view countLabel;
};
constexpr AsciiBody kMasterBody{false, 72, "Number Of Files : "};
constexpr AsciiBody kNewBody{true, 71, "New Files : "};
constexpr int kEntryWidth = 71;

// Continuation lines belong to the entry above them; those of an entry that
// is not listed, and any before the first entry, are not written.
void ReadEntries(ListRun& listRun, const CurrentArea& area, TextIn& list, const AsciiBody& style,
                 const NewFileWindow& window, FileTally& tally) {
  std::string framed;
  auto listed = [&](std::string_view line) { return !style.newOnly || IsNewEntry(line, listRun.columns, window); };
  AreaFeed feed(listRun, area, style.newOnly);
  ListReader reader(list, LeadingLines::Skip, listed);
  ListEntry entry;
  while (reader.Next(entry)) {
    if (tally.files == 0) WriteAreaHeader(listRun, area);
    ++tally.files;
    tally.bytes += EntrySize(entry.line, listRun.columns);
    ShowAreaCounts(tally);
    FramedLine(framed, entry.line, kEntryWidth);
    listRun.body.WriteLine(framed);
    int continuation = 0;
    for (const std::string& line : entry.Continuation()) {
      if (!ContinuationShown(listRun.settings, ++continuation)) break;
      FramedLine(framed, line, style.continuationWidth);
      listRun.body.WriteLine(framed);
    }
    feed.Take(entry);
  }
}

// An area's block in the body part: its head A1-A6 at the first entry
// listed, a framed line per entry and shown continuation line, its foot
// T1-T4. An area without a listed entry has no block, only its line in the
// table of contents.
void ListAreaBlock(ListRun& listRun, const CurrentArea& area, const AsciiBody& style) {
  FileTally tally;
  StartAreaRow(listRun, area);
  NewFileWindow window;
  if (style.newOnly) window = TodaysWindow(listRun.program.Date);
  TextIn list;
  if (OpenAreaList(listRun, list, area.ListPath)) ReadEntries(listRun, area, list, style, window, tally);
  if (tally.files > 0)
    WriteLines(listRun.body, AreaFootLines(std::string(style.countLabel) + CountText(tally.files), tally.bytes));
  FinishArea(listRun, tally);
  listRun.head.WriteLine(ContentsLine(listRun.AreaNumber, area.Name, tally));
}

}  // namespace

void ListAreaAscii(ListRun& listRun, const CurrentArea& area) { ListAreaBlock(listRun, area, kMasterBody); }

void ListAreaNew(ListRun& listRun, const CurrentArea& area) { ListAreaBlock(listRun, area, kNewBody); }

void WriteAreaHeader(ListRun& listRun, const CurrentArea& area) {
  AreaKind kind{area.IsPrivate(), area.IsCdRom(), area.IsOffLine()};
  WriteLines(listRun.body, AreaHeaderLines(listRun.AreaNumber, area.Level, area.Name, FullAreaLabels(kind)));
  SectionCounters& counters = listRun.counters;
  ++(kind.cdRom ? counters.CdRom : counters.HardDisk);
  ++(kind.offLine ? counters.OffLine : counters.OnLine);
}

}  // namespace zet
