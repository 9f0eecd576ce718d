/*
 * Collects the lines of the list being rebuilt, either in a new file or, in a dry run, in
 * fileList.dryRunList. OpenNewList must come before WriteListLine, and PublishNewList ends the
 * work. Entry names gather in a set along the way.
 */
#include "filelst/new_list.h"

#include "filelst/filelst_state.h"
#include "frame/errors.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/files_lst.h"

namespace zet {

namespace {

// Used for both storing and looking up, so "readme.txt " and "README.TXT" are the same name.
std::string NameKey(std::string_view name) { return UpperCase(StripBlanks(name)); }

}  // namespace

void OpenNewList(std::string_view listPath) {
  fileList.listedNames.clear();
  if (run.DryRun) fileList.dryRunList.emplace();
  else CheckDos(fileList.newList.Create(listPath, Publish::Whole));
}

void WriteListLine(std::string_view line) {
  // Description lines are kept out of the set, as their first columns hold no file name.
  if (!IsContinuationLine(line)) fileList.listedNames.insert(NameKey(EntryFileName(line)));
  if (run.DryRun) fileList.dryRunList->emplace_back(line);
  else fileList.newList.WriteLine(line);
}

bool IsInList(std::string_view name) { return fileList.listedNames.contains(NameKey(name)); }

std::string ListDateOf(const DosDateTime& time) {
  // The year keeps two digits: 7 March 2005 becomes "03-07-05".
  return ZeroPad2(time.month) + "-" + ZeroPad2(time.day) + "-" + ZeroPad2(time.year % 100);
}

void PublishNewList() { fileList.newList.Close(); }

}  // namespace zet
