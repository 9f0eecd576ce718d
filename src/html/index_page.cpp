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
void AddIndexFile(TextOut& page, const std::string& name) {
  if (name.empty()) return;
  LogLine("     Adding file : " + name);
  IncludeFile(page, name, IncludedForm(site.indexCharset));
}

std::string IndexRow(const ListRun& listRun, const FileTally& tally) {
  return "<TR><TD align=center>" + ZeroPad3(listRun.AreaNumber) + "</TD><TD><A HREF=" +
         listRun.PageName + ">" + HtmlText(PadRight(board.area.Name, 40), site.indexCharset) + "</A></TD>" +
         "<TD align=right>" + PadLeft(CountText(tally.files), 9) + "</TD>" + "<TD align=right>" +
         PadLeft(CountText(tally.bytes), 14) + "</TD></TR>";
}

}  // namespace

void OpenIndexPage(ListRun& listRun) {
  const std::string& name = listRun.settings.ListFile;
  StatusMessage(std::string("■ Making Index : "_cp) + name);
  LogLine(std::string(" ■ Making Index : "_cp) + name);
  listRun.ListOpened = true;
  listRun.head.Close();
  if (listRun.head.Create(name, site.files) != 0) ListCreationFailed(name);
  site.open = true;
  site.indexCharset = PageCharset::CodePage;
  KeepInIndexDir(name);
  CountBoardFiles();
  listRun.totals = {};
}

void StartIndexContents(ListRun& listRun) {
  if (!listRun.HtmlHeaderWritten) WriteIndexHead(listRun);
  listRun.HtmlHeaderWritten = true;
}

void WriteIndexHead(ListRun& listRun) {
  const ListSettings& s = listRun.settings;
  TextOut& page = listRun.head;
  PageCharset charset = site.indexCharset = SectionCharset(s);
  WritePageStart(page, PageBoardName(charset) + " Files Index", charset);
  page.WriteLine(BodyLine(s, charset));
  AddIndexFile(page, s.Header);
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

void ListAreaHtml(ListRun& listRun, std::string_view listPath) {
  const ListSettings& s = listRun.settings;
  std::string pageName = DosDirectoryPart(s.ListFile) + listRun.PageName;
  LogLine("    Html File     : " + pageName);
  TextOut page;
  CheckDos(page.Create(pageName, site.files));
  KeepInIndexDir(pageName);
  PageCharset charset = SectionCharset(s);
  WriteAreaPageHead(page, s, charset);
  FileTally tally;
  StartAreaRow(listRun);
  WriteAreaRows(page, listRun, listPath, tally, charset);
  FinishArea(listRun, tally);
  listRun.head.WriteLine(IndexRow(listRun, tally));
  WriteAreaPageFoot(page, s, charset);
  page.Close();
}

void WriteIndexFoot(ListRun& listRun) {
  TextOut& page = listRun.head;
  page.WriteLine("</TABLE>");
  AddIndexFile(page, listRun.settings.Footer);
  page.WriteLine("</BODY>");
  page.WriteLine("</HTML>");
  page.Close();
  FinishIndexDir();
}

}  // namespace zet
