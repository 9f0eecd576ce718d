#pragma once
// What differs between the three list makers, in one place: MKLIST and
// LASTUP write an ASCII list in two parts merged at the end of the section;
// HTMLLIST writes its index page and one page per area (src/html).
#include <string_view>

namespace zet {

/// The running command (OptionWord) is HTMLLIST.
bool IsHtmlList();
/// A key only the running command knows; false when it is not one.
bool ApplyCommandKey(std::string_view key, std::string_view value);
/// LISTFILE: the list (or index page) opened.
void OpenCommandList();
/// A list already opened in this section (LISTFILE or INDEX again) is
/// finished first, as at the end of a section, so that the next one starts
/// afresh.
void FinishOpenedList();
/// An AREA line with the list open: the table of contents (or index head)
/// started at the first one of the section.
void StartCommandContents();
/// The current area handed to the body of `word`.
void ListArea(std::string_view word);
/// End of the list: merged (ASCII) or its index page closed, then archived
/// when ARCCMD is set.
void CompleteCommandList();

}  // namespace zet
