// A file area's FILES.LST: entries grouped with their continuation lines,
// every field of every line read, in the columns of both layouts, the date
// told at once as its plain rule tells it.
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fuzz_files.h"
#include "lists/entry_tally.h"
#include "lists/files_lst.h"
#include "platform/dos_file.h"
#include "platform/run_exit.h"

namespace {

using namespace zet;

void ReadFields(std::string_view line, const ListColumns& columns) {
  ListDate date = EntryDate(line, columns), plain = DateFieldsPlain(line, columns);
  if (std::tie(date.month, date.day, date.year, date.yearRead) !=
      std::tie(plain.month, plain.day, plain.year, plain.yearRead))
    std::abort();
  DayNumber(date.day, date.month, FullYear(date));
  EntrySize(line, columns);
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
  return lines.size();
}

/// The entries and their sizes as a tally counts them.
template <class Tally>
std::pair<std::int64_t, std::int64_t> Counted(const ListColumns& columns, Tally tally) {
  TextIn list;
  if (list.Open("C:\\FILES.LST") != 0) std::abort();
  std::int64_t entries = 0, sizes = 0;
  for (auto lines = list.NextLines(); !lines.empty(); lines = list.NextLines()) tally(lines, columns, entries, sizes);
  return {entries, sizes};
}

/// Every line of the list belongs to one entry; in Skip mode only the
/// continuation lines above the first entry are passed over, and both forms
/// of the tally count the same entries and sizes.
void ReadEntries(LeadingLines leading, const ListColumns& columns, std::size_t plainLines) {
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
    sizes += EntrySize(entry.line, columns);
    ReadFields(entry.line, columns);
    for (const std::string& more : entry.Continuation()) {
      if (!IsContinuationLine(more)) std::abort();
      ReadFields(more, columns);
    }
    lines += 1 + entry.Continuation().size();
  }
  if (lines > plainLines || (leading == LeadingLines::AsEntries && lines != plainLines)) std::abort();
  if (leading == LeadingLines::Skip && (Counted(columns, TallyEntriesInLanes) != std::pair(entries, sizes) ||
                                        Counted(columns, TallyEntriesPlain) != std::pair(entries, sizes)))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::WriteFuzzFile("FILES.LST", fuzz::InputText(data, size));
  try {
    std::size_t plainLines = PlainLineCount();
    for (const ListColumns& columns : {kFullListColumns, kCompactListColumns}) {
      ReadEntries(LeadingLines::Skip, columns, plainLines);
      ReadEntries(LeadingLines::AsEntries, columns, plainLines);
    }
  } catch (const RunExit&) {
    // a read error ends a run the ordinary way
  }
  return 0;
}
