#pragma once
// Plain text on standard output and standard error, beside the console
// model: the port's own help and the one line a failed run leaves for cron.
#include <string_view>

namespace zet {

void WriteStandardOutput(std::string_view text);
void WriteStandardError(std::string_view text);

}  // namespace zet
