#include <algorithm>
#include <array>

#include "app/command_rows.h"
#include "app/dispatch.h"
#include "app/edition.h"
#include "app/end_of_run.h"
#include "app/list_makers.h"
#include "app/startup.h"
#include "app/usage.h"
#include "config/init_settings.h"
#include "execcmd/exec_command.h"
#include "filelst/filelst_command.h"
#include "frame/banner.h"
#include "html/html_list.h"
#include "lists/list_maker.h"
#include "lists/upload_feed.h"
#include "platform/cp437.h"
#include "screens/screen_maker.h"

namespace zet {

namespace {

// HTMLLIST's and LASTUP's sections know the list makers' keys and their own.
template <std::size_t N>
constexpr auto ListMakerKeysAnd(const std::string_view (&own)[N]) {
  std::array<std::string_view, std::size(kListMakerKeys) + N> keys{};
  std::copy(std::begin(own), std::end(own), std::copy(std::begin(kListMakerKeys), std::end(kListMakerKeys), keys.begin()));
  return keys;
}
constexpr auto kHtmlListKeys = ListMakerKeysAnd(kHtmlKeys);
constexpr auto kNewListKeys = ListMakerKeysAnd(kFeedKeys);

// Looked up before the run lock, run log and configuration file, so these commands cannot count on
// any of them.
constexpr Command kServed[] = {
    {.word = "MAKEDIZ", .run = WriteOwnDescription},
    {.word = "ERRORS", .run = ListExitCodes},
};

constexpr Command kCommands[] = {
    {.word = "HELP", .run = ShowHelp},
    {.word = "?", .run = ShowHelp},
    {.word = "ALL", .run = RunAll},
    MasterListCommand(RunMasterList, kListMakerKeys),
    NewListCommand(RunNewList, kNewListKeys),
    {.word = "HTMLLIST",
     .run = RunHtmlList,
     .logTitle = "HTML Master Files List Maker",
     .bannerTitle = "║ HTML   File List Maker V "_cp,
     .section = "[HTMLLIST]",
     .table = &kFilesBytesTable,
     .keys = kHtmlListKeys},
    ScreenCommand([](const Command& c) { RunScreenCommand(c, *kFullEdition.screens, kFullEdition.columns); },
                  kScreenKeys),
    {.word = "LOGON",
     .run = [](const Command& c) { RunLogonCommand(c, *kFullEdition.screens, kFullEdition.columns); },
     .logTitle = "Custom Screen Maker",
     .bannerTitle = "║ Custom File ScrenMaker V "_cp,
     .section = "[LOGON]",
     .table = &kFilesBytesTable,
     .keys = kScreenKeys},
    {.word = "FILELST",
     .run = RunFileListCommand,
     .logTitle = "File List Updater",
     .bannerTitle = "║ Zet Files List Updater V "_cp,
     .section = "[FILELST]",
     .table = &kAddDeleteTable,
     .firstAreaTable = &kAddRemoveTable,
     .keys = kFileListKeys},
    {.word = "EXECCMD",
     .run = RunExecCommand,
     .logTitle = "Exec Command",
     .bannerTitle = "║ Files Command Executor V "_cp,
     .section = "[EXECCMD]",
     .table = &kFilesBytesTable,
     .firstAreaTable = &kFilesMatchTable,
     .keys = kExecKeys},
};

// RunAll looks each word up in kCommands and runs them in this order; LOGON and EXECCMD are not
// part of it.
constexpr std::string_view kAllSequence[] = {"MKLIST", "LASTUP", "SCREEN", "HTMLLIST", "FILELST"};

}  // namespace

// The members not named here, screens and shapedCursor, keep the defaults of Edition. The extern
// declaration in the header is what makes this constant visible to other files.
const Edition kFullEdition{
    .product = kFullProduct,
    .program = {.served = kServed,
                .commands = kCommands,
                .allSequence = kAllSequence,
                .usageLines = UsageLines,
                .helpText = HelpText,
                .endOfRun = EndOfRun,
                .initKeys = kInitKeys},
    .values = kFullValueRule,
    .board = &kFullBoardLayout,
    .columns = kFullListColumns,
};

}  // namespace zet
