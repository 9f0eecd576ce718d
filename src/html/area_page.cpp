#include "html/area_page.h"

#include <string>
#include <utility>
#include <vector>

#include "config/init_settings.h"
#include "frame/product.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "html/file_icon.h"
#include "html/html_text.h"
#include "html/listed_file.h"
#include "html/page_start.h"
#include "lists/area_walk.h"
#include "lists/files_lst.h"
#include "lists/include_file.h"
#include "tribbs/area_directories.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

// Header and footer files go into every area page between two comments
// that say where they begin and end.
void WriteAddedFile(TextOut& page, std::string_view what, const std::string& name, PageCharset charset) {
  if (name.empty()) return;
  const ProductEdition& product = run.Product;
  std::string by = " added by " + std::string(product.name) + " " + std::string(product.version) + " -->";
  page.WriteLine("<!-- Beginning of " + std::string(what) + " File" + by);
  IncludeFile(page, name, IncludedForm(charset));
  page.WriteLine("<!-- End of " + std::string(what) + " File" + by);
}

/// The icon cells of an area's page by the extension they are for: the
/// icon of a name depends on its extension alone while a page is written,
/// so each cell is made once a page.
class IconCells {
 public:
  IconCells(const ListSettings& settings, PageCharset charset) : settings_(settings), charset_(charset) {}

  const std::string& For(std::string_view name) {
    std::string_view extension = NameExtension(name);
    for (const auto& [made, cell] : cells_)
      if (made == extension) return cell;
    std::string cell = "<IMG SRC=\"";
    AppendUrlFile(cell, settings_.Path2Img, charset_);
    AppendUrlFile(cell, FileIcon(settings_, name), charset_);
    cell += "\">";
    return cells_.emplace_back(std::string(extension), std::move(cell)).second;
  }

 private:
  const ListSettings& settings_;
  PageCharset charset_;
  std::vector<std::pair<std::string, std::string>> cells_;
};

// A row goes into one buffer, kept from entry to entry, and to the page in
// one write: lines ended by CR LF as the page's WriteLine would end them.
void AppendRowStart(std::string& row, int number, std::string_view line, std::int32_t size,
                    const ListRun& listRun, const AreaFiles& files, IconCells& icons, PageCharset charset) {
  std::string name = EntryFileName(line);
  ListDate date = EntryDate(line, listRun.columns);
  row += "<TR>\r\n <TD align=center>";
  AppendIntText(row, number);
  row += "</TD>\r\n <TD align=center>";
  row += icons.For(name);
  row += "</TD>\r\n";
  AppendFileCell(row, listRun.settings, name, files, charset);
  row += "\r\n <TD align=right>";
  AppendCountText(row, size);
  row += "</TD>\r\n <TD aling=center>";
  AppendIntText(row, date.day);
  row += '/';
  AppendIntText(row, date.month);
  row += '/';
  AppendIntText(row, date.year);
  row += "</TD>\r\n";
}

void AppendDescription(std::string& row, std::string_view prefix, std::string_view line, PageCharset charset) {
  row += prefix;
  AppendDescriptionHtml(row, DescriptionColumns(line), charset);
  row += "\r\n";
}

// The pages show one description line fewer than the text lists: the k-th
// continuation line only while k + 1 < MAXDESC.
bool ShowsContinuation(const ListSettings& settings, int k) { return ContinuationShown(settings, k + 1); }

}  // namespace

void WriteAreaPageHead(TextOut& page, std::string_view areaName, const ListSettings& settings, PageCharset charset) {
  std::string name = HtmlText(areaName, charset);
  WritePageStart(page, PageBoardName(charset) + " : " + name, charset);
  page.WriteLine(BodyLine(settings, charset));
  WriteAddedFile(page, "Header", settings.Header, charset);
  page.WriteLine("<H1>" + name + "</H1>");
  page.WriteLine("<HR>");
  page.WriteLine("<TABLE BORDER=1 WIDTH=100% CELLSPACING=0 CELLPADDING=0>");
  for (std::string_view line : {"<TR>", " <TD></TD>", " <TD>Type</TD>", " <TD>File</TD>", " <TD>Size</TD>",
                                " <TD>Date</TD>", " <TD>Description</TD>", "</TR>"})
    page.WriteLine(line);
}

void WriteAreaPageFoot(TextOut& page, const ListSettings& settings, PageCharset charset) {
  page.WriteLine("</TABLE>");
  WriteAddedFile(page, "Footer", settings.Footer, charset);
  page.WriteLine("</BODY>");
  page.WriteLine("</HTML>");
}

// Every line read at the top of the loop is an entry, whatever it begins
// with; the lines beginning with a blank right after it are its
// continuation lines, and the first line that does not is the next entry.
void WriteAreaRows(TextOut& page, const ListRun& listRun, const CurrentArea& area, FileTally& tally,
                   PageCharset charset) {
  const ListSettings& settings = listRun.settings;
  TextIn list;
  if (!OpenAreaList(listRun, list, area.ListPath)) return;
  AreaFiles files;
  if (settings.ForSysop) files = ReadAreaFiles(area);
  ListReader reader(list, LeadingLines::AsEntries);
  ListEntry entry;
  IconCells icons(settings, charset);
  std::string row;
  while (reader.Next(entry)) {
    std::int32_t size = EntrySize(entry.line, listRun.columns);
    row.clear();
    AppendRowStart(row, tally.files + 1, entry.line, size, listRun, files, icons, charset);
    tally.files += 1;
    tally.bytes += size;
    ShowAreaCounts(tally);
    row += " <TD><PRE>\r\n";
    AppendDescription(row, "", entry.line, charset);
    int k = 0;
    for (const std::string& line : entry.Continuation()) {
      if (!ShowsContinuation(settings, ++k)) break;
      AppendDescription(row, "<BR>", line, charset);
    }
    row += " </PRE></TD>\r\n</TR>\r\n";
    page.Write(row);
  }
}

}  // namespace zet
