#include "compact/compact_area.h"

#include <string>

#include "frame/display.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/area_walk.h"
#include "lists/files_lst.h"
#include "lists/list_layout.h"
#include "lists/list_settings.h"
#include "lists/new_files.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

constexpr int kFramedWidth = 71;
constexpr int kLabelWidth = 36;

// Keeps long names from stretching the log: a name of 60 characters is cut to 50, while a shorter
// or empty one passes through whole.
std::string First50(std::string_view text) { return std::string(text.substr(0, 50)); }

void LogAreaRecord(std::int32_t n, const CurrentArea& area) {
  LogLine(" + Current Area   : " + IntText(n));
  LogLine("  - Area Name     : " + First50(area.Name));
  LogLine("  - Area Path     : " + First50(area.Path));
  LogLine("  - Area List     : " + First50(area.ListPath));
}

// The compact edition's area block: its head for every selected area, A1-A3
// as in the full edition, A4-A6 with two cells of 36, access and medium, and
// no status; then, but for DOWNLD, every line of the area's list (MKLIST) or
// its new entries (LASTUP), framed, and the foot T1-T4 whatever the count.
// The head is counted by access and medium.
void WriteCompactAreaHead(ListRun& listRun, std::int32_t n, const CurrentArea& area) {
  std::string_view access = area.IsPrivate() ? "Private Area" : "Public Area";
  std::string_view medium = area.IsCdRom() ? "CD-Rom Area" : "Hard Disk Area";
  WriteLines(listRun.body, AreaHeaderLines(n, area.Level, area.Name, {{access, kLabelWidth}, {medium, kLabelWidth}}));
  SectionCounters& counters = listRun.counters;
  ++(area.IsPrivate() ? counters.Private : counters.Public);
  ++(area.IsCdRom() ? counters.CdRom : counters.HardDisk);
  LogLine("   " + std::string(access));
  LogLine("   " + std::string(medium));
}

void WriteFramed(TextOut& body, std::string& framed, std::string_view line) {
  FramedLine(framed, line, kFramedWidth);
  body.WriteLine(framed);
}

void CountEntry(std::string_view line, const ListColumns& columns, FileTally& tally) {
  ++tally.files;
  tally.bytes += EntrySize(line, columns);
  ShowAreaCounts(tally);
}

// Every line as it stands, continuation lines above the first entry too;
// the entry lines are counted.
void ListEveryLine(TextIn& list, ListRun& listRun, FileTally& tally) {
  std::string framed;
  ForEachLine(list, [&](std::string_view line) {
    if (!IsContinuationLine(line)) CountEntry(line, listRun.columns, tally);
    WriteFramed(listRun.body, framed, line);
  });
}

// The DEBUG lines for a line examined as a possible entry: its date columns
// and day number, then whether it is new; a line without a year gets only
// the verdict, and only when it is new.
void LogEntryDate(std::string_view line, const ListColumns& columns, bool isNew) {
  ListDate date = EntryDate(line, columns);
  int year = FullYear(date);
  bool dated = year != 1900;
  if (dated)
    LogLine("   - File Date : " + std::string(DateColumns(line, columns)) + "->" + BlankPad3(date.day) + "/" +
            BlankPad3(date.month) + "/" + BlankPad3(year) + " = " + IntText(DayNumber(date.day, date.month, year)));
  if (isNew) LogLine("==> ok..");
  else if (dated) LogLine("===> No ");
}

// The new entries with the continuation lines that follow them.
void ListNewEntries(TextIn& list, ListRun& listRun, FileTally& tally) {
  NewFileWindow window = TodaysWindow(listRun.program.Date);
  const ListColumns& columns = listRun.columns;
  auto isNew = [&window, &columns](std::string_view line) {
    bool isNew = IsNewEntry(line, columns, window);
    if (DebugOn()) LogEntryDate(line, columns, isNew);
    return isNew;
  };
  ListReader reader(list, LeadingLines::Skip, isNew);
  ListEntry entry;
  std::string framed;
  while (reader.Next(entry)) {
    CountEntry(entry.line, columns, tally);
    WriteFramed(listRun.body, framed, entry.line);
    for (const std::string& line : entry.Continuation()) WriteFramed(listRun.body, framed, line);
  }
}

void WriteAreaBody(ListRun& listRun, std::int32_t n, const CurrentArea& area, CompactBody body) {
  FileTally tally;
  StartAreaRow(listRun, area);
  TextIn list;
  if (OpenAreaList(listRun, list, area.ListPath)) {
    if (body == CompactBody::EveryLine) ListEveryLine(list, listRun, tally);
    else ListNewEntries(list, listRun, tally);
  }
  std::string_view label = body == CompactBody::EveryLine ? "Number Of Files : " : "New Files : ";
  WriteLines(listRun.body, AreaFootLines(std::string(label) + CountText(tally.files), tally.bytes));
  FinishArea(listRun, tally);
  listRun.head.WriteLine(ContentsLine(n, area.Name, tally));
}

}  // namespace

void VisitCompactArea(ListRun& listRun, std::int32_t n, const CurrentArea& area, CompactBody body) {
  listRun.AreaNumber = n;
  LogAreaRecord(n, area);
  if (area.IsPrivate() && !listRun.settings.Private) return;
  listRun.NoList = area.ListPath.find(':') == std::string::npos;
  if (listRun.NoList) {
    StartAreaRow(listRun, area);
    LogLine("  - Error         : No FILES.LST found");
  }
  LogLine("  - Area Sec Lvl  : " + IntText(area.Level));
  StatusMessage(std::string("■ Analyzing Area : "_cp) + IntText(n));
  LogLine(" + Analyzing Area : " + IntText(n));
  if (!listRun.body.IsOpen()) LogLine("  ! AREA before ADDFILE : the body file tmplist.tmp is not open");
  WriteCompactAreaHead(listRun, n, area);
  if (body != CompactBody::HeadOnly) WriteAreaBody(listRun, n, area, body);
  LogLine("  - Done...");
  ++listRun.counters.AreasListed;
  listRun.FirstAreaDone = true;
}

}  // namespace zet
