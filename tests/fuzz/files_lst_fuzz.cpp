// A file area's FILES.LST: entries grouped with their continuation lines,
// and every field of every line read, in the columns of both layouts.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_files.h"
#include "lists/files_lst.h"
#include "lists/list_settings.h"
#include "platform/dos_file.h"
#include "platform/line_ends.h"
#include "platform/run_exit.h"

namespace {

using namespace zet;

void ReadFields(std::string_view line) {
  ListDate date = EntryDate(line);
  DayNumber(date.day, date.month, FullYear(date));
  EntrySize(line);
  NameExtension(EntryFileName(line));
  DescriptionColumns(line);
}

/// The lines read one by one, which the lines read many at once must equal.
std::size_t PlainLineCount() {
  TextIn list;
  if (list.Open("C:\\FILES.LST") != 0) std::abort();
  std::vector<std::string> lines;
  while (!list.AtEnd()) lines.push_back(list.ReadLine());
  if (list.Open("C:\\FILES.LST") != 0) std::abort();
  std::size_t k = 0;
  for (auto batch = list.NextLines(); !batch.empty(); batch = list.NextLines())
    for (std::string_view line : batch)
      if (k == lines.size() || lines[k++] != line) std::abort();
  if (k != lines.size()) std::abort();
  // and in blocks of whole lines, the long ones cut to the kept length here
  if (list.Open("C:\\FILES.LST") != 0) std::abort();
  k = 0;
  for (std::string_view block; list.NextLineBlock(block);)
    EachLine(block, [&](std::string_view line) {
      if (k == lines.size() || lines[k++] != line.substr(0, 255)) std::abort();
    });
  if (k != lines.size()) std::abort();
  return lines.size();
}

/// The entries and their sizes as the tally counts them.
std::pair<std::int64_t, std::int64_t> Tally() {
  TextIn list;
  if (list.Open("C:\\FILES.LST") != 0) std::abort();
  ListReader reader(list, LeadingLines::Skip);
  std::int64_t entries = 0, sizes = 0;
  while (reader.TallyNext(entries, sizes)) {
  }
  return {entries, sizes};
}

/// Every line of the list belongs to one entry; in Skip mode only the
/// continuation lines above the first entry are passed over, and the tally
/// counts the same entries and sizes.
void ReadEntries(LeadingLines leading, std::size_t plainLines) {
  TextIn list;
  if (list.Open("C:\\FILES.LST") != 0) std::abort();
  ListReader reader(list, leading);
  ListEntry entry;
  std::size_t lines = 0;
  std::int64_t entries = 0, sizes = 0;
  bool first = true;
  while (reader.Next(entry)) {
    if (IsContinuationLine(entry.line) && !(first && leading == LeadingLines::AsEntries)) std::abort();
    first = false;
    ++entries;
    sizes += EntrySize(entry.line);
    ReadFields(entry.line);
    for (const std::string& more : entry.Continuation()) {
      if (!IsContinuationLine(more)) std::abort();
      ReadFields(more);
    }
    lines += 1 + entry.Continuation().size();
  }
  if (lines > plainLines || (leading == LeadingLines::AsEntries && lines != plainLines)) std::abort();
  if (leading == LeadingLines::Skip && Tally() != std::pair(entries, sizes)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::WriteFuzzFile("FILES.LST", fuzz::InputText(data, size));
  try {
    std::size_t plainLines = PlainLineCount();
    for (const ListColumns& columns : {kFullListColumns, kCompactListColumns}) {
      listProgram.Columns = columns;
      ReadEntries(LeadingLines::Skip, plainLines);
      ReadEntries(LeadingLines::AsEntries, plainLines);
    }
  } catch (const RunExit&) {
    // a read error ends a run the ordinary way
  }
  return 0;
}
