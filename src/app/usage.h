#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zet {

/// ZetFL's usage text, for the program's own file name.
std::vector<std::string> UsageLines(const std::string& name);
/// ZetFL's usage text and this port's notes on its options, drives and run log.
std::string HelpText(const std::string& name);
/// --help's notes on this port's options (those of every edition, then
/// `editionOptions`), drives and run log, naming the program's manual page.
std::string PortNotes(std::string_view manPage, std::string_view editionOptions = {});
/// Writes the edition's usage text at the cursor and ends the run with exit
/// code 1; `why` is the line standard error gets.
[[noreturn]] void ShowUsage(std::string why);

}  // namespace zet
