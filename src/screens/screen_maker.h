#pragma once
// SCREEN and LOGON: the change-area screens from the [SCREEN] or [LOGON]
// sections of the configuration file.
#include <string>
#include <string_view>

#include "frame/program.h"
#include "lists/list_columns.h"
#include "screens/screen_state.h"

namespace zet {

/// The keys of [SCREEN] and [LOGON]; the compact edition has no private colour.
inline constexpr std::string_view kScreenKeys[] = {"CLRHEAD", "CLRAREA", "CLRNAME", "CLRFILE", "CLRBYTE",
                                                   "CLRPRVT", "PRIVATE", "SEPARAT", "SECLEVEL"};
inline constexpr std::string_view kCompactScreenKeys[] = {"CLRHEAD", "CLRAREA", "CLRNAME", "CLRFILE",
                                                          "CLRBYTE", "PRIVATE", "SEPARAT", "SECLEVEL"};

/// SCREEN: a screen for every SECLEVEL line, in the edition's `form`, the
/// lists counted in its `columns`.
void RunScreenCommand(const Command& command, const ScreenForm& form, const ListColumns& columns);
/// LOGON: the screen of the caller logging on, at its SECLEVEL=@USER@ line.
void RunLogonCommand(const Command& command, const ScreenForm& form, const ListColumns& columns);

}  // namespace zet
