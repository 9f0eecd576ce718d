/*
 * Draws the title box and the area table as CP437 text through the console. RuledRow builds each
 * ruled line from a layout's column widths, and WriteTableTop and WriteTableFoot send such lines
 * one after the other without line ends. That works because a row is exactly 80 columns wide and
 * the console wraps after the last one, so both need the full-screen window and the cursor at
 * column 1.
 */
#include "frame/banner.h"

#include <string>

#include "frame/console.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/cp437.h"

namespace zet {

namespace {

constexpr std::string_view kCreditMark = "[  Zet Software, 1998  ]";
// The box's bottom line is 5 + 24 + 5 = 34 characters, the same as its top line of 1 + 32 + 1;
// another length would break the corner.
static_assert(kCreditMark.size() == 24);

// The widths must bring a row to 80: here 4 + 43 + 11 + 15 = 73, plus 3 joints, 2 edges and 2
// blanks.
constexpr int kTwoColumns[] = {4, 43, 11, 15};
constexpr int kFourColumns[] = {4, 43, 6, 6, 6, 6};
constexpr int kBodyRows = 14;


/// One 80-column frame row: blank, the left edge, each column filled and
/// the columns joined, the right edge, blank.
std::string RuledRow(std::string_view edgeLeft, std::string_view fill, std::string_view joint,
                     std::string_view edgeRight, std::span<const int> widths) {
  std::string row(1, ' ');
  row += edgeLeft;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (i > 0) row += joint;
    row += Repeat(fill, widths[i]);
  }
  row += edgeRight;
  row += ' ';
  return row;
}

}  // namespace

const TableLayout kFilesBytesTable{
    kTwoColumns, " ║### ■ File Area Name                            ■   Files   ■    Bytes      ║ "_cp};
const TableLayout kAddDeleteTable{
    kFourColumns, " ║### ■ File Area Name                            ■ Add  ■ Del  ■ Size ■ Date ║ "_cp};
const TableLayout kFilesMatchTable{
    kTwoColumns, " ║### ■ File Area Name                            ■    Files  ■    Match      ║ "_cp};
const TableLayout kAddRemoveTable{
    kFourColumns, " ║### ■ File Area Name                            ■ Add  ■D rm L■ Size ■ Date ║ "_cp};

void CentreAt(int row, std::string_view text) {
  // A 34-byte text starts at column 40 - 17 = 23. From 80 bytes on the column falls below 1 and
  // GotoXY leaves the cursor where it was.
  GotoXY(40 - static_cast<int>(text.size()) / 2, row);
  ConsoleWrite(text);
}

void WriteTitleBox(std::string_view title) {
  CentreAt(1, std::string("╔"_cp) + Repeat("═"_cp, 32) + std::string("╗"_cp));
  // Just the right edge is added here, so the left one has to come with `title`.
  CentreAt(2, std::string(title) + std::string(run.Product.version) + std::string(" ║"_cp));
  CentreAt(3, std::string("╚══──"_cp) + std::string(kCreditMark) + std::string("──══╝"_cp));
}

void WriteTableTop(const TableLayout& layout) {
  ConsoleWrite(RuledRow("╔"_cp, "═"_cp, "═"_cp, "╗"_cp, layout.widths));
  ConsoleWrite(layout.header);
  ConsoleWrite(RuledRow("╟"_cp, "─"_cp, "┬"_cp, "╢"_cp, layout.widths));
  std::string body = RuledRow("║"_cp, " ", "│"_cp, "║"_cp, layout.widths);
  // Started at row 4, the three heading rows end at row 6 and the body fills rows 7 to 20, the
  // rows of the main window.
  for (int i = 0; i < kBodyRows; ++i) ConsoleWrite(body);
}

void WriteTableFoot(const TableLayout& layout) {
  ConsoleWrite(RuledRow("╠"_cp, "═"_cp, "╧"_cp, "╣"_cp, layout.widths));
  std::string statusRow = RuledRow("║"_cp, " ", " ", "║"_cp, layout.widths);
  ConsoleWrite(statusRow);
  ConsoleWrite(statusRow);
  ConsoleWrite(RuledRow("╚"_cp, "═"_cp, "═"_cp, "╝"_cp, layout.widths));
}

}  // namespace zet
