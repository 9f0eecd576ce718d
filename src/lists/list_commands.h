#pragma once
// The steps of the running list maker (its ListMaker row) that the section
// keys take.
#include <string_view>

namespace zet {

struct CurrentArea;
struct ListRun;

/// A key only the running maker knows; false when it is not one.
bool ApplyCommandKey(ListRun& listRun, std::string_view key, std::string_view value);
/// LISTFILE: the list (or index page) opened.
void OpenCommandList(ListRun& listRun);
/// A list already opened in this section (LISTFILE or INDEX again) is
/// finished first, as at the end of a section, so that the next one starts
/// afresh.
void FinishOpenedList(ListRun& listRun);
/// An AREA line with the list open: the table of contents (or index head)
/// started at the first one of the section.
void StartCommandContents(ListRun& listRun);
/// The area handed to the running maker's area body.
void ListArea(ListRun& listRun, const CurrentArea& area);
/// End of the list: merged (ASCII) or its index page closed, then archived
/// when ARCCMD is set.
void CompleteCommandList(ListRun& listRun);

}  // namespace zet
