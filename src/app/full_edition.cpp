#include "app/edition.h"
#include "execcmd/exec_command.h"
#include "filelst/filelst_command.h"
#include "frame/dispatch.h"
#include "frame/end_of_run.h"
#include "frame/startup.h"
#include "frame/usage.h"
#include "html/html_list.h"
#include "lists/list_maker.h"
#include "platform/cp437.h"
#include "screens/screen_maker.h"

namespace zet {

namespace {

constexpr Command kServed[] = {
    {.word = "MAKEDIZ", .run = WriteOwnDescription},
    {.word = "ERRORS", .run = ListExitCodes},
};

constexpr Command kCommands[] = {
    {.word = "HELP", .run = ShowHelp},
    {.word = "?", .run = ShowHelp},
    {.word = "ALL", .run = RunAll},
    {.word = "MKLIST",
     .run = RunMasterList,
     .logTitle = "Master Files List Maker",
     .bannerTitle = "║ Master File List Maker V "_cp,
     .section = "[MKLIST]",
     .table = &kFilesBytesTable},
    {.word = "LASTUP",
     .run = RunNewList,
     .logTitle = "Last Uploaded Files List Maker",
     .bannerTitle = "║ LastUP File List Maker V "_cp,
     .section = "[LASTUP]",
     .table = &kFilesBytesTable},
    {.word = "HTMLLIST",
     .run = RunHtmlList,
     .logTitle = "HTML Master Files List Maker",
     .bannerTitle = "║ HTML   File List Maker V "_cp,
     .section = "[HTMLLIST]",
     .table = &kFilesBytesTable},
    {.word = "SCREEN",
     .run = RunScreenCommand,
     .logTitle = "Custom Screen Maker",
     .bannerTitle = "║ Custom File ScrenMaker V "_cp,
     .section = "[SCREEN]",
     .table = &kFilesBytesTable},
    {.word = "LOGON",
     .run = RunLogonCommand,
     .logTitle = "Custom Screen Maker",
     .bannerTitle = "║ Custom File ScrenMaker V "_cp,
     .section = "[LOGON]",
     .table = &kFilesBytesTable},
    {.word = "FILELST",
     .run = RunFileListCommand,
     .logTitle = "File List Updater",
     .bannerTitle = "║ Zet Files List Updater V "_cp,
     .section = "[FILELST]",
     .table = &kAddDeleteTable,
     .firstAreaTable = &kAddRemoveTable},
    {.word = "EXECCMD",
     .run = RunExecCommand,
     .logTitle = "Exec Command",
     .bannerTitle = "║ Files Command Executor V "_cp,
     .section = "[EXECCMD]",
     .table = &kFilesBytesTable,
     .firstAreaTable = &kFilesMatchTable},
};

constexpr std::string_view kAllSequence[] = {"MKLIST", "LASTUP", "SCREEN", "HTMLLIST", "FILELST"};

}  // namespace

const Edition kFullEdition{
    .product = kFullProduct,
    .program = {.served = kServed,
                .commands = kCommands,
                .allSequence = kAllSequence,
                .usageLines = UsageLines,
                .helpText = HelpText,
                .endOfRun = EndOfRun},
    .values = kFullValueRule,
    .board = &kFullBoardLayout,
    .columns = kFullListColumns,
};

}  // namespace zet
