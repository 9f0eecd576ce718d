#pragma once
// The walk of the list makers over the file areas of an AREA line, and what
// every area body shares: its MainWindow row, its FILES.LST, the MAXDESC
// limit and the run totals.
#include <cstdint>
#include <functional>
#include <string_view>

#include "frame/program.h"
#include "lists/list_settings.h"
#include "platform/dos_file.h"

namespace zet {

/// What a list maker does for one area of an AREA line's range.
using AreaVisit = std::function<void(std::int32_t area)>;

/// One AREA line (ConfigValue) of the running list maker: its range walked.
void BuildList(const Command& command);
/// The same walk with another visit of each area.
void BuildList(const Command& command, const AreaVisit& visit);
/// Areas first..last in ascending order; numbers outside 1..AreaCount are
/// skipped.
void VisitAreas(std::int32_t first, std::int32_t last, const AreaVisit& visit);

/// The current area's row of MainWindow with 0 files and 0 bytes: at the
/// top for the first row of a section, else below the last.
void StartAreaRow();
/// The counts of the row after an entry: written only when the terminal is
/// about to draw, the only time they could be seen, so that counting an
/// entry costs nothing on screen.
void ShowAreaCounts(const FileTally& tally);
/// Writes the row's final counts, adds the area to the run totals and keeps
/// MainWindow's line.
void FinishArea(const FileTally& tally);
/// Opens the area's FILES.LST; false when it has none or it cannot be
/// opened (an area without entries).
bool OpenAreaList(TextIn& list, std::string_view listPath);
/// MAXDESC: whether the k-th continuation line (from 1) of an entry is
/// written, so that at most MAXDESC description lines show, the entry line
/// included; 0 is no limit.
bool ContinuationShown(int k);

}  // namespace zet
