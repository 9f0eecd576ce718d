#include "frame/banner.h"

#include <string>
#include <utility>

#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_state.h"
#include "platform/cp437.h"

namespace zet {

namespace {

constexpr std::pair<std::string_view, std::string_view> kTitles[] = {
    {"FILELST", "║ Zet Files List Updater V "_cp}, {"SCREEN", "║ Custom File ScrenMaker V "_cp},
    {"LOGON", "║ Custom File ScrenMaker V "_cp},  {"MKLIST", "║ Master File List Maker V "_cp},
    {"HTMLLIST", "║ HTML   File List Maker V "_cp}, {"LASTUP", "║ LastUP File List Maker V "_cp},
    {"EXECCMD", "║ Files Command Executor V "_cp},
};

constexpr std::string_view kCreditMark = "[  Zet Software, 1998  ]";
static_assert(kCreditMark.size() == 24);

constexpr int kTwoColumns[] = {4, 43, 11, 15};
constexpr int kFourColumns[] = {4, 43, 6, 6, 6, 6};
constexpr int kBodyRows = 14;

const TableLayout kFilesBytes{
    kTwoColumns, " ║### ■ File Area Name                            ■   Files   ■    Bytes      ║ "_cp};
const TableLayout kAddDelete{
    kFourColumns, " ║### ■ File Area Name                            ■ Add  ■ Del  ■ Size ■ Date ║ "_cp};
const TableLayout kFilesMatch{
    kTwoColumns, " ║### ■ File Area Name                            ■    Files  ■    Match      ║ "_cp};
const TableLayout kAddRemove{
    kFourColumns, " ║### ■ File Area Name                            ■ Add  ■D rm L■ Size ■ Date ║ "_cp};

std::string Repeat(std::string_view piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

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

std::string_view TitleOf(std::string_view word) {
  for (const auto& [known, title] : kTitles)
    if (known == word) return title;
  return {};
}

}  // namespace

void WriteTitleBox(std::string_view word) {
  CentreAt(1, std::string("╔"_cp) + Repeat("═"_cp, 32) + std::string("╗"_cp));
  CentreAt(2, std::string(TitleOf(word)) + std::string(run.Product.version) + std::string(" ║"_cp));
  CentreAt(3, std::string("╚══──"_cp) + std::string(kCreditMark) + std::string("──══╝"_cp));
}

bool HasTitleBox(std::string_view word) { return !TitleOf(word).empty(); }

const TableLayout& BannerTable(std::string_view word) {
  return word == "FILELST" ? kAddDelete : kFilesBytes;
}

const TableLayout* FirstAreaTable(std::string_view word) {
  if (word == "FILELST") return &kAddRemove;
  if (word == "EXECCMD") return &kFilesMatch;
  return nullptr;
}

void WriteTableTop(const TableLayout& layout) {
  ConsoleWrite(RuledRow("╔"_cp, "═"_cp, "═"_cp, "╗"_cp, layout.widths));
  ConsoleWrite(layout.header);
  ConsoleWrite(RuledRow("╟"_cp, "─"_cp, "┬"_cp, "╢"_cp, layout.widths));
  std::string body = RuledRow("║"_cp, " ", "│"_cp, "║"_cp, layout.widths);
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
