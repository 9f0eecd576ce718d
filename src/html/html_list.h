#pragma once
// The HTML list: index page and one page per file area.
#include <string_view>

#include "frame/program.h"

namespace zet {

/// HTMLLIST's entry: the list makers' driver with the HTML list's steps.
void RunHtmlList(const Command& command);

/// Acts on a key of [HTMLLIST] that only the HTML list knows (INDEX,
/// HEADER, FOOTER, FILE2ADD, BCKGIMG, the icon keys ...); false for others.
bool ApplyHtmlKey(std::string_view key, std::string_view value);
/// OpenList for HTMLLIST: creates the index page (error screen, exit 1).
void OpenIndexPage();
void WriteIndexHead();
/// The HTMLLIST area body, for the current area.
void ListAreaHtml(std::string_view listPath);
void WriteIndexFoot();

}  // namespace zet
