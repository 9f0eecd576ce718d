#pragma once
// One area's page: head, a table row per listed entry, foot.
#include <string_view>

#include "html/html_text.h"
#include "lists/list_settings.h"
#include "platform/dos_file.h"
#include "tribbs/board_data.h"

namespace zet {

void WriteAreaPageHead(TextOut& page, std::string_view areaName, const ListSettings& settings, PageCharset charset);
void WriteAreaPageFoot(TextOut& page, const ListSettings& settings, PageCharset charset);
/// Rows for every entry of the area's FILES.LST, counted into `tally`.
void WriteAreaRows(TextOut& page, const ListRun& listRun, const CurrentArea& area, FileTally& tally,
                   PageCharset charset);

}  // namespace zet
