#pragma once
// The HTML list: index page and one page per file area.
#include <string_view>

namespace zet {

struct CurrentArea;
struct ListRun;
struct SiteState;

/// The keys only HTMLLIST's section knows, besides the list makers' own.
inline constexpr std::string_view kHtmlKeys[] = {
    "PATH2FIL", "PATH2IMG", "ARCFILE", "TEXT",   "ARCHIVE", "IMAGE",  "MUSIC",  "BCKGIMG",  "IMGDEF",
    "IMGTXT",   "IMGARC",   "IMGIMG",  "IMGMUS", "INDEX",   "HEADER", "FOOTER", "FILE2ADD", "FORSYSOP",
    "CHARSET"};
/// The one CHARSET the pages can be written in.
inline constexpr std::string_view kUtf8Charset = "UTF-8";

/// Acts on a key of [HTMLLIST] that only the HTML list knows (INDEX,
/// HEADER, FOOTER, FILE2ADD, BCKGIMG, the icon keys ...); false for others.
bool ApplyHtmlKey(ListRun& listRun, SiteState& site, std::string_view key, std::string_view value);
/// OpenList for HTMLLIST: creates the index page (error screen, exit 1).
void OpenIndexPage(ListRun& listRun, SiteState& site);
void WriteIndexHead(ListRun& listRun, SiteState& site);
/// An AREA line: the index page's head, at the first one after INDEX.
void StartIndexContents(ListRun& listRun, SiteState& site);
/// The HTMLLIST area body: the area's page and its index row.
void ListAreaHtml(ListRun& listRun, SiteState& site, const CurrentArea& area);
void WriteIndexFoot(ListRun& listRun, SiteState& site);

}  // namespace zet
