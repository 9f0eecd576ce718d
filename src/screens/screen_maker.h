#pragma once
// SCREEN and LOGON: the change-area screens from the [SCREEN] or [LOGON]
// sections of the configuration file.
#include <string>
#include <string_view>

#include "frame/program.h"

namespace zet {

/// The keys of [SCREEN] and [LOGON]; the compact edition has no private colour.
inline constexpr std::string_view kScreenKeys[] = {"CLRHEAD", "CLRAREA", "CLRNAME", "CLRFILE", "CLRBYTE",
                                                   "CLRPRVT", "PRIVATE", "SEPARAT", "SECLEVEL"};
inline constexpr std::string_view kCompactScreenKeys[] = {"CLRHEAD", "CLRAREA", "CLRNAME", "CLRFILE",
                                                          "CLRBYTE", "PRIVATE", "SEPARAT", "SECLEVEL"};

/// SCREEN: a screen for every SECLEVEL line.
void RunScreenCommand(const Command& command);
/// LOGON: the screen of the caller logging on, at its SECLEVEL=@USER@ line.
void RunLogonCommand(const Command& command);
/// Every occurrence of `header`, each SECLEVEL line handed to `onSecLevel`.
void ReadScreenSection(std::string_view header, void (*onSecLevel)(const std::string& value));

}  // namespace zet
