#pragma once
// One key from the keyboard, for pauses such as a display file's "@MORE@".
namespace zet {

inline constexpr int kNoKeyboard = -1;
inline constexpr int kInterruptKey = 3;  ///< Ctrl-C, delivered as a key while waiting

/// Waits for one key on standard input when it is a terminal and returns its
/// byte; kNoKeyboard at once when it is not (a pipe, a file, /dev/null) or
/// at its end. The terminal's settings are restored before returning.
int WaitForKey();

}  // namespace zet
