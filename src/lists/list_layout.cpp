#include "lists/list_layout.h"

#include <algorithm>
#include <initializer_list>

#include "frame/created_at.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/cp437.h"

namespace zet {

namespace {

constexpr int kListWidth = 78;
constexpr int kInnerWidth = 76;

// The pieces may be views of temporary strings: those live until the whole call expression ends,
// and the result is a copy of its own.
std::string Cat(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (std::string_view piece : pieces) out += piece;
  return out;
}

std::string Double(int count) { return Repeat("═"_cp, count); }
std::string Single(int count) { return Repeat("─"_cp, count); }

std::string BoxTop() { return Cat({"╔"_cp, Double(kInnerWidth), "╗"_cp}); }
std::string BoxBottom() { return Cat({"╚"_cp, Double(kInnerWidth), "╝"_cp}); }
std::string Boxed(std::string_view text) { return Cat({"║"_cp, Centre(text, kInnerWidth), "║"_cp}); }

// The Files and Bytes cells of a table-of-contents line and of its foot.
std::string FilesCell(std::int32_t files) { return PadLeft(CountText(files), 9); }
std::string BytesCell(std::int64_t bytes) { return PadLeft(CountText(bytes), 14); }

std::string_view Label(bool set, std::string_view whenSet, std::string_view whenClear) {
  return set ? whenSet : whenClear;
}

// Written as a line of its own after the contents foot and after each area's foot, so that a
// printer starts a new page there.
constexpr std::string_view kFormFeed = "\f";

}  // namespace

void WriteLines(TextOut& out, const Lines& lines) {
  for (const std::string& line : lines) out.WriteLine(line);
}

std::string ProductCreditText() { return Cat({"Zet TriBBS Files List Maker V", run.Product.version}); }

// The list header, each text centred in 78 columns:
//   H1  a blank and a rule of 78 "═"
//   H2  the board's name (BBS)
//   H3  the rule again
//   H4  the product line, "Zet TriBBS Files List Maker V10.25"  } left out
//   H5  the maker's credit                                       } with NOCPRGHT=YES
//   H6  "List created at", the time and the day of the run
//   H7  the rule again
Lines ListHeaderLines(std::string_view boardName, bool creditsOff, std::string_view createdAt) {
  // A blank comes first, so the rule covers columns 2 to 79.
  std::string rule = Cat({" ", Double(kListWidth)});
  Lines lines{rule, Centre(boardName, kListWidth), rule};
  if (!creditsOff) {
    lines.push_back(Centre(ProductCreditText(), kListWidth));
    lines.push_back(Centre(kMakerCredit, kListWidth));
  }
  lines.push_back(Centre(createdAt, kListWidth));
  lines.push_back(rule);
  return lines;
}

// The head of the table of contents:
//   C1  the top of the title box, over the middle of the table
//   C2  the title, "Table of Contents"
//   C3  the table's top, meeting the title box
//   C4  the column heads: area number and name, files, bytes
//   C5  the rule that opens the four cells
// Below it, a line per area walked (ContentsLine), with no entries too.
Lines ContentsHeadLines() {
  std::string indent(29, ' ');
  // The title box is indented by 29 so that its sides, in columns 30 and 50, meet the two ╩ of the
  // frame below: 1 + 28 + 1 + 19 + 1 + 27 + 1 = 78.
  return {
      Cat({indent, "╔"_cp, Double(19), "╗"_cp}),
      Cat({indent, "║ Table of Contents ║"_cp}),
      Cat({"╔"_cp, Double(28), "╩"_cp, Double(19), "╩"_cp, Double(27), "╗"_cp}),
      Cat({"║### ■ File Area Name"_cp, std::string(27, ' '), "■   Files   ■"_cp, std::string(5, ' '),
           "Bytes", std::string(6, ' '), "║"_cp}),
      Cat({"╟"_cp, Single(4), "┬"_cp, Single(42), "┬"_cp, Single(11), "┬"_cp, Single(16), "╢"_cp}),
  };
}

std::string ContentsLine(int area, std::string_view name, const FileTally& tally) {
  return Cat({"║"_cp, ZeroPad3(area), " │ "_cp, PadRight(name, 40), "│"_cp, FilesCell(tally.files), " ",
              "│"_cp, BytesCell(tally.bytes), " ║"_cp});
}

// The foot of the table of contents:
//   F1  the rule that closes the four cells
//   F2  the list's totals under the column heads: files and bytes
//   F3  the table's bottom
//   F4  a form feed, so that the area blocks begin on a page of their own
Lines ContentsFootLines(const FileTally& totals) {
  // The same cells as the rule in ContentsHeadLines: 4 + 42 + 11 + 16 and three joints fill the 76
  // inner columns.
  return {
      Cat({"╟"_cp, Single(4), "┴"_cp, Single(42), "┴"_cp, Single(11), "┴"_cp, Single(16), "╢"_cp}),
      Cat({"║### ■ File Area Name"_cp, std::string(27, ' '), "■"_cp, FilesCell(totals.files), " ■"_cp,
           BytesCell(totals.bytes), " ║"_cp}),
      BoxBottom(),
      std::string(kFormFeed),
  };
}

// The head of an area's block:
//   A1  the program's tag and version, and the area's number
//   A2  the double rule under it, split by the level cell
//   A3  the area's security level ("Level Access 1,200") and its name
//   A4  the rule that closes the level cell and opens a cell per label
//   A5  the labels, each centred in its cell: access (public or private),
//       medium (hard disk or CD-ROM) and, in the full edition, status
//       (on-line or off-line)
//   A6  the rule that closes the label cells
// The area's entries follow, each framed (FramedLine).
Lines AreaHeaderLines(int area, int level, std::string_view name, const AreaLabels& labels) {
  std::string access = Cat({"Level Access ", CountText(level)});
  // A5 holds the labels between bars; A4 and A6 rule the same cells, A4
  // also closing the level cell of A3 above.
  std::string cells("║ "_cp), below("╟"_cp);
  // Columns between two joints: the label and the blank before it, and for the last cell also the
  // blank before the frame. Labels of 24, 24 and 22 give 25, 25 and 24, which with two joints make
  // 76.
  std::vector<int> widths;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    bool last = i + 1 == labels.size();
    cells += Centre(labels[i].text, labels[i].width);
    cells += last ? " ║"_cp : "║ "_cp;
    widths.push_back(labels[i].width + (last ? 2 : 1));
  }
  // The ╨ in column 21 closes the level cell, and the rest of the first cell follows: 19 + 1 + 5 =
  // 25 for a first width of 25. There must be at least one label, and widths[0] must be 20 or
  // more, or the count turns negative.
  std::string above = Cat({"╟"_cp, Single(19), "╨"_cp, Single(widths[0] - 20)});
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (i > 0) above += Cat({"╥"_cp, Single(widths[i])});
    below += Cat({i > 0 ? "╨"_cp : std::string_view(), Single(widths[i])});
  }
  // With a five-character version the ╦ of the first line falls in column 21, right above the ╬;
  // another length shifts it.
  return {
      Cat({"╔─ Zet FL   v"_cp, run.Product.version, " ─╦─ Area No "_cp, IntText(area)}),
      Cat({"╠"_cp, Double(19), "╬"_cp, Double(56), "╗"_cp}),
      Cat({"║ "_cp, PadRight(access, 17), "║ "_cp, PadRight(name, 54), "║"_cp}),
      Cat({above, "╢"_cp}),
      cells,
      Cat({below, "╢"_cp}),
  };
}

AreaLabels FullAreaLabels(AreaKind kind) {
  return {{Label(kind.isPrivate, "Private Area", "Public Area"), 24},
          {Label(kind.cdRom, "CD-Rom Area", "Hard Disk Area"), 24},
          {Label(kind.offLine, "Off-Line Area", "On-Line Area"), 22}};
}

void FramedLine(std::string& out, std::string_view line, int width) {
  // The caller's buffer is reused from line to line, so `line` must not point into it.
  out.clear();
  out += "║"_cp;
  std::size_t start = out.size();
  out.append(line);
  // As PadRight does: a NUL in the line shows as a blank.
  if (line.find('\0') != std::string_view::npos) std::replace(out.begin() + start, out.end(), '\0', ' ');
  // With a width of 10, a line of 8 gets 3 blanks and a line of 10 gets one. A longer line gets
  // none and pushes the right bar outward; the test also keeps the unsigned subtraction from
  // wrapping.
  if (static_cast<int>(line.size()) <= width) out.append(width + 1 - line.size(), ' ');
  out.append("║"_cp);
}

// The foot of an area's block:
//   T1  the rule under the entries
//   T2  the area's count ("Number Of Files : 12", "New Files : 3") and bytes
//   T3  the block's bottom
//   T4  a form feed, so that the next area begins on a new page
Lines AreaFootLines(std::string_view countText, std::int64_t bytes) {
  return {
      Cat({"╟"_cp, Single(kInnerWidth), "╢"_cp}),
      Cat({"║ "_cp, PadRight(countText, 36), PadRight(Cat({"Number Of Bytes : ", CountText(bytes)}), 37),
           "║"_cp}),
      BoxBottom(),
      std::string(kFormFeed),
  };
}

// The summary box at the end of the list, each text centred in the box:
//   S1  the box's top
//   S2  the board's name
//   S3  the areas listed, with entries or without ("12 Files Areas Listed")
//   S4  of the areas with a block, those on hard disk and those on CD-ROM
//   S5  of the same, those on-line and those off-line (full edition only)
//   S6  the list's files ("1,234 Files", "3 New Files")
//   S7  the list's bytes
//   S8  the box's bottom
Lines SummaryBoxLines(std::string_view boardName, const SectionCounters& counters,
                      const FileTally& totals, std::string_view filesWord, bool onLineLine) {
  Lines lines{
      BoxTop(),
      Boxed(boardName),
      Boxed(Cat({IntText(counters.AreasListed), " Files Areas Listed"})),
      Boxed(Cat({CountText(counters.HardDisk), " Hard Disk Files Areas / ", CountText(counters.CdRom),
                 " CD-Rom Files Areas"})),
  };
  // Without this line the box has seven lines instead of eight.
  if (onLineLine)
    lines.push_back(Boxed(Cat({CountText(counters.OnLine), " On-Line Files Areas / ", CountText(counters.OffLine),
                               " Off-Line Files Areas"})));
  lines.push_back(Boxed(Cat({CountText(totals.files), filesWord})));
  lines.push_back(Boxed(Cat({CountText(totals.bytes), " Bytes"})));
  lines.push_back(BoxBottom());
  return lines;
}

}  // namespace zet
