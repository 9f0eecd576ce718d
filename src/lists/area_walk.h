#pragma once
// The walk over the file areas of an AREA line, the one loop of the list
// makers, FILELST and EXECCMD, and what every list maker's area body shares:
// its MainWindow row, its FILES.LST, the MAXDESC limit and the run totals.
#include <cstdint>
#include <functional>
#include <string_view>

#include "frame/program.h"
#include "lists/list_settings.h"
#include "platform/dos_file.h"
#include "tribbs/board_data.h"

namespace zet {

/// What a walk does with each area of its range: a row of the commands that
/// walk areas, the loop being one.
struct AreaVisitor {
  /// Shown in StatusWindow with the area's number before its record is read
  /// (a record another node holds locked is waited for): a walk that
  /// announces its areas takes long over each (FILELST, EXECCMD), and reads
  /// each record right before its visit. Empty: nothing is shown, and the
  /// records are read many at once, as the screens read them, the visits
  /// being quick.
  std::string_view announce;
  /// Area n with the view of its record; an area whose record cannot be
  /// read is passed over.
  std::function<void(std::int32_t n, const CurrentArea& area)> visit;
};

/// The value of one AREA line of the running list maker: its range walked.
void BuildList(ListRun& listRun, const Command& command, std::string_view areas);
/// The same walk with another visit of each area.
void BuildList(const ListRun& listRun, const Command& command, std::string_view areas, const AreaVisitor& visitor);
/// Areas first..last in ascending order; numbers outside 1..AreaCount are
/// skipped.
void VisitAreas(std::int32_t first, std::int32_t last, const AreaVisitor& visitor);

/// The area's row of MainWindow with 0 files and 0 bytes: at the top for
/// the first row of a section, else below the last.
void StartAreaRow(ListRun& listRun, const CurrentArea& area);
/// The counts of the row after an entry: written only when the terminal is
/// about to draw, the only time they could be seen, so that counting an
/// entry costs nothing on screen.
void ShowAreaCounts(const FileTally& tally);
/// Writes the row's final counts, adds the area to the run totals and keeps
/// MainWindow's line.
void FinishArea(ListRun& listRun, const FileTally& tally);
/// Opens the area's FILES.LST; false when it has none or it cannot be
/// opened (an area without entries).
bool OpenAreaList(const ListRun& listRun, TextIn& list, std::string_view listPath);
/// MAXDESC: whether the k-th continuation line (from 1) of an entry is
/// written, so that at most MAXDESC description lines show, the entry line
/// included; 0 is no limit.
bool ContinuationShown(const ListSettings& settings, int k);

}  // namespace zet
