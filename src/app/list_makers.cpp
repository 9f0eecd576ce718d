#include "app/list_makers.h"

#include "app/edition.h"
#include "archive/archive_list.h"
#include "html/html_list.h"
#include "lists/ascii_bodies.h"
#include "lists/list_driver.h"
#include "lists/list_maker.h"
#include "lists/list_merge.h"
#include "lists/list_open.h"
#include "lists/upload_feed.h"

namespace zet {

namespace {

constexpr ListMaker kMasterList{.listArea = ListAreaAscii,
                                .openList = OpenList,
                                .startContents = StartAsciiContents,
                                .completeList = CompleteList,
                                .archiveList = ArchiveFinishedList};
constexpr ListMaker kNewList{.listArea = ListAreaNew,
                             .openList = OpenNewList,
                             .startContents = StartAsciiContents,
                             .completeList = CompleteNewList,
                             .applyKey = ApplyFeedKey,
                             .archiveList = ArchiveFinishedList,
                             .filesWord = " New Files"};
constexpr ListMaker kHtmlList{.listArea = ListAreaHtml,
                              .openList = OpenIndexPage,
                              .startContents = StartIndexContents,
                              .completeList = WriteIndexFoot,
                              .applyKey = ApplyHtmlKey,
                              .archiveList = ArchiveFinishedList,
                              .archivesSite = true,
                              .logsAreaPage = true};

}  // namespace

void RunMasterList(const Command& command) { ReadListSection(command.section, kMasterList, kFullEdition.columns); }

void RunNewList(const Command& command) { ReadListSection(command.section, kNewList, kFullEdition.columns); }

void RunHtmlList(const Command& command) { ReadListSection(command.section, kHtmlList, kFullEdition.columns); }

}  // namespace zet
