#include "app/edition.h"
#include "execcmd/exec_command.h"
#include "filelst/filelst_command.h"
#include "frame/dispatch.h"
#include "frame/end_of_run.h"
#include "frame/startup.h"
#include "frame/usage.h"
#include "lists/list_driver.h"
#include "screens/screen_maker.h"

namespace zet {

namespace {

constexpr Command kServed[] = {
    {"MAKEDIZ", WriteOwnDescription},
    {"ERRORS", ListExitCodes},
};

constexpr Command kCommands[] = {
    {"HELP", ShowHelp},
    {"?", ShowHelp},
    {"ALL", RunAll},
    {"MKLIST", RunListMaker},
    {"LASTUP", RunListMaker},
    {"HTMLLIST", RunListMaker},
    {"SCREEN", RunScreenMaker},
    {"LOGON", RunScreenMaker},
    {"FILELST", RunFileListCommand},
    {"EXECCMD", RunExecCommand},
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
