#pragma once

namespace zet {

/// The usage text at the cursor; ends the run with exit code 1.
[[noreturn]] void ShowUsage();

}  // namespace zet
