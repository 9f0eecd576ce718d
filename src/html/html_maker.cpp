#include "html/html_list.h"
#include "lists/list_maker.h"
#include "lists/list_settings.h"

namespace zet {

namespace {

// The index page's head is written at the first AREA line after INDEX.
void StartIndexContents() {
  if (!listMaker.HtmlHeaderWritten) WriteIndexHead();
  listMaker.HtmlHeaderWritten = true;
}

constexpr ListMaker kHtmlList{.listArea = ListAreaHtml,
                              .openList = OpenIndexPage,
                              .startContents = StartIndexContents,
                              .completeList = WriteIndexFoot,
                              .applyKey = ApplyHtmlKey,
                              .archivesSite = true,
                              .logsAreaPage = true};

}  // namespace

void RunHtmlList(const Command& command) { RunListMaker(command, kHtmlList); }

}  // namespace zet
