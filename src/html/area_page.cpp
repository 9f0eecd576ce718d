#include "html/area_page.h"

#include <string>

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
#include "tribbs/board_data.h"

namespace zet {

namespace {

// Header and footer files go into every area page between two comments
// that say where they begin and end.
void WriteAddedFile(TextOut& page, std::string_view what, const std::string& name) {
  if (name.empty()) return;
  const ProductEdition& product = run.Product;
  std::string by = " added by " + std::string(product.name) + " " + std::string(product.version) + " -->";
  page.WriteLine("<!-- Beginning of " + std::string(what) + " File" + by);
  IncludeFile(page, name);
  page.WriteLine("<!-- End of " + std::string(what) + " File" + by);
}

void WriteRowStart(TextOut& page, int row, std::string_view line) {
  const ListSettings& s = listMaker.settings;
  std::string name = EntryFileName(line);
  ListDate date = EntryDate(line);
  page.WriteLine("<TR>");
  page.WriteLine(" <TD align=center>" + IntText(row) + "</TD>");
  page.WriteLine(" <TD align=center><IMG SRC=\"" + ToUrlFile(s.Path2Img) + ToUrlFile(FileIcon(name)) +
                 "\"></TD>");
  page.WriteLine(FileCell(name));
  page.WriteLine(" <TD align=right>" + CountText(EntrySize(line)) + "</TD>");
  page.WriteLine(" <TD aling=center>" + IntText(date.day) + "/" + IntText(date.month) + "/" +
                 IntText(date.year) + "</TD>");
}

// The pages show one description line fewer than the text lists: the k-th
// continuation line only while k + 1 < MAXDESC.
bool ShowsContinuation(int k) { return ContinuationShown(k + 1); }

}  // namespace

void WriteAreaPageHead(TextOut& page) {
  std::string name = HtmlText(board.area.Name);
  WritePageStart(page, init.BoardName + " : " + name);
  page.WriteLine(BodyLine());
  WriteAddedFile(page, "Header", listMaker.settings.Header);
  page.WriteLine("<H1>" + name + "</H1>");
  page.WriteLine("<HR>");
  page.WriteLine("<TABLE BORDER=1 WIDTH=100% CELLSPACING=0 CELLPADDING=0>");
  for (std::string_view line : {"<TR>", " <TD></TD>", " <TD>Type</TD>", " <TD>File</TD>", " <TD>Size</TD>",
                                " <TD>Date</TD>", " <TD>Description</TD>", "</TR>"})
    page.WriteLine(line);
}

void WriteAreaPageFoot(TextOut& page) {
  page.WriteLine("</TABLE>");
  WriteAddedFile(page, "Footer", listMaker.settings.Footer);
  page.WriteLine("</BODY>");
  page.WriteLine("</HTML>");
}

// Every line read at the top of the loop is an entry, whatever it begins
// with; the lines beginning with a blank right after it are its
// continuation lines, and the first line that does not is the next entry.
void WriteAreaRows(TextOut& page, std::string_view listPath, FileTally& tally) {
  TextIn list;
  if (!OpenAreaList(list, listPath)) return;
  ListReader reader(list, LeadingLines::AsEntries);
  ListEntry entry;
  while (reader.Next(entry)) {
    WriteRowStart(page, tally.files + 1, entry.line);
    tally.files += 1;
    tally.bytes += EntrySize(entry.line);
    ShowAreaCounts(tally);
    page.WriteLine(" <TD><PRE>");
    page.WriteLine(DescriptionHtml(DescriptionColumns(entry.line)));
    int k = 0;
    for (const std::string& line : entry.Continuation()) {
      if (!ShowsContinuation(++k)) break;
      page.WriteLine("<BR>" + DescriptionHtml(DescriptionColumns(line)));
    }
    page.WriteLine(" </PRE></TD>");
    page.WriteLine("</TR>");
  }
}

}  // namespace zet
