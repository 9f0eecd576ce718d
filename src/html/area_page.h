#pragma once
// One area's page: head, a table row per listed entry, foot.
#include <string_view>

#include "html/html_text.h"
#include "lists/list_settings.h"
#include "platform/dos_file.h"

namespace zet {

void WriteAreaPageHead(TextOut& page, const ListSettings& settings, PageCharset charset);
void WriteAreaPageFoot(TextOut& page, const ListSettings& settings, PageCharset charset);
/// Rows for every entry of the area's FILES.LST, counted into `tally`.
void WriteAreaRows(TextOut& page, const ListRun& listRun, std::string_view listPath, FileTally& tally,
                   PageCharset charset);

}  // namespace zet
