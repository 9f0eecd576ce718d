#pragma once
// The framed 78-column CP437 layout of the master and last-uploaded lists:
// list header, table of contents, area blocks and summary box, line by line.
// Their lines are named by a letter and a number (H1-H7, C1-C5, F1-F4,
// A1-A6, T1-T4, S1-S8); what each shows is told where it is built.
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_settings.h"

namespace zet {

using Lines = std::vector<std::string>;
void WriteLines(TextOut& out, const Lines& lines);

/// The product line that NOCPRGHT=YES leaves out, with kMakerCredit.
std::string ProductCreditText();

/// H1-H7 (five lines without the credit lines).
Lines ListHeaderLines(std::string_view boardName, bool creditsOff, std::string_view createdAt);
/// C1-C5.
Lines ContentsHeadLines();
/// The area's line of the table of contents.
std::string ContentsLine(int area, std::string_view name, const FileTally& tally);
/// F1-F4 with the run totals.
Lines ContentsFootLines(const FileTally& totals);

struct AreaKind {
  bool isPrivate = false, cdRom = false, offLine = false;
};
/// A label of A5, centred in its cell.
struct AreaLabel {
  std::string_view text;
  int width;
};
using AreaLabels = std::vector<AreaLabel>;
/// Access, medium and status labels in cells of 24, 24 and 22.
AreaLabels FullAreaLabels(AreaKind kind);
/// A1-A6; A4 to A6 rule and fill one cell per label.
Lines AreaHeaderLines(int area, int level, std::string_view name, const AreaLabels& labels);
/// "║" + the FILES.LST line padded to width + 1 + "║", into `out`; a longer
/// line is kept whole.
void FramedLine(std::string& out, std::string_view line, int width);
/// T1-T4; `countText` is "Number Of Files : 12" or "New Files : 3".
Lines AreaFootLines(std::string_view countText, std::int64_t bytes);
/// S1-S8; `filesWord` is " Files" or " New Files"; S5, the on-line and
/// off-line counts, only with `onLineLine`.
Lines SummaryBoxLines(std::string_view boardName, const SectionCounters& counters,
                      const FileTally& totals, std::string_view filesWord, bool onLineLine);

}  // namespace zet
