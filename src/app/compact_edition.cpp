#include "app/compact_edition.h"

#include "app/command_rows.h"
#include "app/compact_run.h"
#include "app/dispatch.h"
#include "app/list_makers.h"
#include "compact/compact_lists.h"
#include "config/init_settings.h"
#include "platform/cp437.h"
#include "screens/screen_maker.h"

namespace zet {

namespace {

// The list makers and the screens read the entries in the edition's columns;
// the list makers carry their program-wide values from one to the next.
constexpr Command kCommands[] = {
    MasterListCommand([](const Command& c) { RunCompactMasterList(c, kCompactEdition.columns, listProgram); },
                      kCompactListKeys),
    NewListCommand([](const Command& c) { RunCompactNewList(c, kCompactEdition.columns, listProgram); },
                   kCompactListKeys),
    {.word = "DOWNLD",
     .run = [](const Command& c) { RunDownloadList(c, kCompactEdition.columns, listProgram); },
     .logTitle = "Download Stat List Maker",
     .section = "[DOWNLD]",
     .keys = kCompactListKeys},
    ScreenCommand([](const Command& c) { RunScreenCommand(c, *kCompactEdition.screens, kCompactEdition.columns); },
                  kCompactScreenKeys),
    {.word = "ALL", .run = RunAll},
};

// DOWNLD is in the command table but not in this sequence.
constexpr std::string_view kAllSequence[] = {"MKLIST", "LASTUP", "SCREEN"};

}  // namespace

// A const object is private to its source file by default; the extern declaration in the included
// header is what makes this one visible elsewhere.
const Edition kCompactEdition{
    .product = {"ZETFILE", "05.05", NumberForm::Plain},
    .program = {.served = {},
                .commands = kCommands,
                .allSequence = kAllSequence,
                .usageLines = CompactUsageLines,
                .helpText = CompactHelpText,
                .endOfRun = EndOfCompactRun,
                .initKeys = kCompactInitKeys,
                .optionRequired = true},
    .values = kCompactValueRule,
    .board = &kOlderBoardLayout,
    .columns = kCompactListColumns,
    .screens = &kCompactScreenForm,
    .shapedCursor = true,
};

}  // namespace zet
