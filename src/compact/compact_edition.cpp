#include "compact/compact_edition.h"

#include "compact/compact_lists.h"
#include "compact/compact_run.h"
#include "frame/dispatch.h"
#include "screens/screen_maker.h"

namespace zet {

namespace {

constexpr Command kCommands[] = {
    {"MKLIST", RunCompactListMaker}, {"LASTUP", RunCompactListMaker}, {"DOWNLD", RunCompactListMaker},
    {"SCREEN", RunScreenMaker},      {"ALL", RunAll},
};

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
