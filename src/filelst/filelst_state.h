#pragma once
// The state of a running FILELST: its switches, kept across its sections,
// and the counts and the new list of the area being treated; owned by the
// command's reading of its sections and handed to each step.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "filelst/area_walk.h"
#include "platform/dos_file.h"
#include "platform/file_stamp.h"

namespace zet {

/// The six one-letter switches: on when the value's first letter is "Y".
struct FileListSettings {
  bool ModLst = false;   ///< drop an entry whose file is gone
  bool Add2Lst = true;   ///< add an unlisted file (else erase it)
  bool ChkSize = false;  ///< rewrite an entry whose size differs
  bool ChkDate = false;  ///< rewrite an entry whose date differs
  bool SortLst = false;  ///< sort the list after the maintenance
  bool SortOnly = false; ///< no maintenance, only the sort
};

/// Counts of one reconciliation. 32-bit: an area of 100,000 files must not
/// report a negative count.
struct ReconcileCounts {
  std::int32_t processed = 0, deletedFromList = 0, deletedFromDisk = 0, addedToList = 0,
               sizeChanged = 0, dateChanged = 0;
};

/// The list being built by the area's pass (NewList).
struct NewListState {
  /// The new list's work file, when the pass rewrites the list; dropped
  /// with it when the pass is given up.
  std::optional<TextOut> out;
  PublishSet* set = nullptr;  ///< the pass's, which `out` joins
  bool reconciling = false;  ///< entry names are kept for IsInList
  /// The lines held for the sort while they fit its table, instead of
  /// going to `out`: a list too long to sort is never held whole.
  std::vector<std::string> held;
  std::size_t heldEntries = 0;
  bool holding = false;
  std::unordered_set<std::string> listedNames;  ///< entry names of the new list
};

struct FileListRun {
  FileListSettings settings;
  AreaWalkMarks walk;  ///< of its AREA lines
  ReconcileCounts counts;
  std::int32_t areaNumber = 0;  ///< the area being treated
  bool listCreated = false;     ///< the area's list was missing and made empty
  FileStamp listStamp;          ///< the area's list as the pass read it
  NewListState newList;
  std::set<std::string> reportedHidden;         ///< host files already reported
  std::int32_t directoryCounter = 0;            ///< files seen in the directory searched
  std::set<std::string> twinNames;  ///< names of the searched directory shown for two host files
};

/// What a dry run adds to each action it only reports; empty otherwise.
std::string NotDone();

}  // namespace zet
