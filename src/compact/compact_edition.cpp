/*
 * Describes the compact edition as data, without logic of its own. A command table ties each
 * command word to the function that runs it, and one Edition object joins that table with the
 * texts, value rule, board layout and screen form.
 */
#include "compact/compact_edition.h"

#include "compact/compact_lists.h"
#include "compact/compact_run.h"
#include "frame/dispatch.h"
#include "platform/cp437.h"
#include "screens/screen_maker.h"

namespace zet {

namespace {

// Fields that an entry does not name keep their defaults: DOWNLD has no banner title or table, and
// ALL has only its word and its function. Designated initialisers must follow the order in which
// Command declares its fields.
constexpr Command kCommands[] = {
    {.word = "MKLIST",
     .run = RunCompactMasterList,
     .logTitle = "Master Files List Maker",
     .bannerTitle = "║ Master File List Maker V "_cp,
     .section = "[MKLIST]",
     .table = &kFilesBytesTable},
    {.word = "LASTUP",
     .run = RunCompactNewList,
     .logTitle = "Last Uploaded Files List Maker",
     .bannerTitle = "║ LastUP File List Maker V "_cp,
     .section = "[LASTUP]",
     .table = &kFilesBytesTable},
    {.word = "DOWNLD", .run = RunDownloadList, .logTitle = "Download Stat List Maker", .section = "[DOWNLD]"},
    {.word = "SCREEN",
     .run = RunScreenCommand,
     .logTitle = "Custom Screen Maker",
     .bannerTitle = "║ Custom File ScrenMaker V "_cp,
     .section = "[SCREEN]",
     .table = &kFilesBytesTable},
    {.word = "ALL", .run = RunAll},
};

// DOWNLD is left out of this sequence although it is in the table above.
constexpr std::string_view kAllSequence[] = {"MKLIST", "LASTUP", "SCREEN"};

}  // namespace

const Edition kCompactEdition{
    .product = {"ZETFILE", "05.05", NumberForm::Plain},
    .program = {.served = {},
                .commands = kCommands,
                .allSequence = kAllSequence,
                .usageLines = CompactUsageLines,
                .helpText = CompactHelpText,
                .endOfRun = EndOfCompactRun,
                .optionRequired = true},
    .values = kCompactValueRule,
    .board = &kOlderBoardLayout,
    .columns = kCompactListColumns,
    .screens = &kCompactScreenForm,
    .shapedCursor = true,
};

}  // namespace zet
