#include <string>

#include "config/init_settings.h"
#include "frame/created_at.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "html/area_page.h"
#include "html/html_list.h"
#include "html/html_text.h"
#include "html/index_dir.h"
#include "html/page_start.h"
#include "lists/area_walk.h"
#include "lists/include_file.h"
#include "lists/list_layout.h"
#include "lists/list_open.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

// The site's head and foot files are poured into the index page as they are.
void AddIndexFile(TextOut& page, PageCharset charset, const std::string& name) {
  if (name.empty()) return;
  LogLine("     Adding file : " + name);
  IncludeFile(page, name, IncludedForm(charset));
}

std::string IndexRow(const ListRun& listRun, std::string_view areaName, PageCharset charset,
                     const FileTally& tally) {
  return "<TR><TD align=center>" + ZeroPad3(listRun.AreaNumber) + "</TD><TD><A HREF=" +
         listRun.PageName + ">" + HtmlText(PadRight(areaName, 40), charset) + "</A></TD>" +
         "<TD align=right>" + PadLeft(CountText(tally.files), 9) + "</TD>" + "<TD align=right>" +
         PadLeft(CountText(tally.bytes), 14) + "</TD></TR>";
}

}  // namespace

void OpenIndexPage(ListRun& listRun, SiteState& site) {
  const std::string& name = listRun.settings.ListFile;
  StatusMessage(std::string("■ Making Index : "_cp) + name);
  LogLine(std::string(" ■ Making Index : "_cp) + name);
  listRun.ListOpened = true;
  listRun.head.Close();
  if (listRun.head.Create(name, site.files) != 0) ListCreationFailed(name);
  site.open = true;
  site.indexCharset = PageCharset::CodePage;
  KeepInIndexDir(site, name);
  CountBoardFiles();
  listRun.totals = {};
}

void StartIndexContents(ListRun& listRun, SiteState& site) {
  if (!listRun.HtmlHeaderWritten) WriteIndexHead(listRun, site);
  listRun.HtmlHeaderWritten = true;
}

void WriteIndexHead(ListRun& listRun, SiteState& site) {
  const ListSettings& s = listRun.settings;
  TextOut& page = listRun.head;
  PageCharset charset = site.indexCharset = SectionCharset(s);
  WritePageStart(page, PageBoardName(charset) + " Files Index", charset);
  page.WriteLine(BodyLine(s, charset));
  AddIndexFile(page, charset, s.Header);
  page.WriteLine("<CENTER>");
  page.WriteLine("<H1>" + PageBoardName(charset) + "</H1>");
  page.WriteLine("<HR>");
  if (!init.CreditsOff()) {
    page.WriteLine("<!-- " + ProductCreditText() + " -->");
    page.WriteLine("<!-- " + std::string(kMakerCredit) + " -->");
  }
  page.WriteLine(CreatedAtText(TimeOfDay(), Today()));
  page.WriteLine("<HR>");
  page.WriteLine("<TABLE BORDER CELLSPACING=0 WIDTH=100%>");
  for (std::string_view line : {"<TR align=center>", " <TD><B>#</TD>", " <TD><B>Files Area Name</TD>",
                                " <TD><B>Files</TD>", " <TD><B>Bytes</TD>", "</TR>"})
    page.WriteLine(line);
}

void ListAreaHtml(ListRun& listRun, SiteState& site, const CurrentArea& area) {
  const ListSettings& s = listRun.settings;
  std::string pageName = DosDirectoryPart(s.ListFile) + listRun.PageName;
  LogLine("    Html File     : " + pageName);
  TextOut page;
  CheckDos(page.Create(pageName, site.files));
  KeepInIndexDir(site, pageName);
  PageCharset charset = SectionCharset(s);
  WriteAreaPageHead(page, area.Name, s, charset);
  FileTally tally;
  StartAreaRow(listRun, area);
  WriteAreaRows(page, listRun, area, tally, charset);
  FinishArea(listRun, tally);
  listRun.head.WriteLine(IndexRow(listRun, area.Name, site.indexCharset, tally));
  WriteAreaPageFoot(page, s, charset);
  page.Close();
}

void WriteIndexFoot(ListRun& listRun, SiteState& site) {
  TextOut& page = listRun.head;
  page.WriteLine("</TABLE>");
  AddIndexFile(page, site.indexCharset, listRun.settings.Footer);
  page.WriteLine("</BODY>");
  page.WriteLine("</HTML>");
  page.Close();
  FinishIndexDir(site);
}

}  // namespace zet
