#pragma once
// Opening an ASCII list: its head part gets the list header at once, its
// body part is created at the first AREA line of the section.
#include <string_view>

namespace zet {

struct ListRun;

inline constexpr std::string_view kHeadPart = "HEADLIST.TMP";
inline constexpr std::string_view kBodyPart = "BODYLIST.TMP";

/// LISTFILE of MKLIST and LASTUP: the head part with H1-H7, the areas
/// counted again, the run totals zeroed.
void OpenList(ListRun& listRun);
/// The error screen for a list (or index page) that cannot be created;
/// ends the run with exit code 1.
[[noreturn]] void ListCreationFailed(std::string_view listName);
/// Table-of-contents head into the head part; the body part created.
void StartContents(ListRun& listRun);
/// An AREA line: the table of contents started at the section's first one.
void StartAsciiContents(ListRun& listRun);

}  // namespace zet
