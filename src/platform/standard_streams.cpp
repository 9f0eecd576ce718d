#include "platform/standard_streams.h"

#include <unistd.h>

#include "platform/write_all.h"

namespace zet {

// A closed or full stream has no one left to tell.
void WriteStandardOutput(std::string_view text) { (void)WriteAll(STDOUT_FILENO, text.data(), text.size()); }
void WriteStandardError(std::string_view text) { (void)WriteAll(STDERR_FILENO, text.data(), text.size()); }

}  // namespace zet
