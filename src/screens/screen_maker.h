#pragma once
// SCREEN and LOGON: the change-area screens from the [SCREEN] or [LOGON]
// sections of the configuration file.
namespace zet {

/// Entry of both commands; OptionWord tells them apart.
void RunScreenMaker();
/// Every [SCREEN] (for LOGON: [LOGON]) section, each SECLEVEL line a screen.
void ReadScreenSection();

}  // namespace zet
