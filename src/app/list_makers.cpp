#include "app/list_makers.h"

#include "app/edition.h"
#include "archive/archive_list.h"
#include "html/html_list.h"
#include "html/index_dir.h"
#include "lists/ascii_bodies.h"
#include "lists/list_driver.h"
#include "lists/list_maker.h"
#include "lists/list_merge.h"
#include "lists/list_open.h"
#include "lists/upload_feed.h"

namespace zet {

ListProgramSettings listProgram;

namespace {

const ListMaker kMasterList{.listArea = ListAreaAscii,
                                .openList = OpenList,
                                .startContents = StartAsciiContents,
                                .completeList = CompleteList,
                                .archiveList = ArchiveFinishedList};
const ListMaker kNewList{.listArea = ListAreaNew,
                             .openList = OpenNewList,
                             .startContents = StartAsciiContents,
                             .completeList = CompleteNewList,
                             .applyKey = ApplyFeedKey,
                             .archiveList = ArchiveFinishedList,
                             .filesWord = " New Files"};

}  // namespace

void RunMasterList(const Command& command) {
  ReadListSection(command.section, kMasterList, kFullEdition.columns, listProgram);
}

void RunNewList(const Command& command) {
  ReadListSection(command.section, kNewList, kFullEdition.columns, listProgram);
}

// The site the run writes, from its first INDEX line to its index page's end.
void RunHtmlList(const Command& command) {
  SiteState site;
  const ListMaker html{
      .listArea = [&site](ListRun& listRun, const CurrentArea& area) { ListAreaHtml(listRun, site, area); },
      .openList = [&site](ListRun& listRun) { OpenIndexPage(listRun, site); },
      .startContents = [&site](ListRun& listRun) { StartIndexContents(listRun, site); },
      .completeList = [&site](ListRun& listRun) { WriteIndexFoot(listRun, site); },
      .applyKey = [&site](ListRun& listRun, std::string_view key,
                          std::string_view value) { return ApplyHtmlKey(listRun, site, key, value); },
      .archiveList = ArchiveFinishedList,
      .archivesSite = true,
      .logsAreaPage = true};
  ReadListSection(command.section, html, kFullEdition.columns, listProgram);
}

}  // namespace zet
