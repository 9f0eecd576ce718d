#pragma once
#include <string>
#include <string_view>

#include "platform/run_exit.h"

namespace zet {

/// The shared error exit: closes the run log, writes the report for the
/// code (with the configuration line it failed on, if any) and ends the run
/// with it.
[[noreturn]] void FailWithCode(int code, std::string_view key = {}, std::string_view value = {});
void ErrorReport(std::string_view name, std::string_view version, std::string_view key,
                 std::string_view value, int code);
/// Ends the run with `code` after the caller wrote its own messages; `why`
/// is the one line standard error gets.
[[noreturn]] void ExitWithCode(int code, std::string why);

}  // namespace zet
