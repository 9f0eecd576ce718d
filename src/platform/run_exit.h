#pragma once
// The one way a run ends early: thrown wherever the run must stop, caught in
// main, which closes the run log and prints the final screen.
#include <string>

namespace zet {

struct RunExit {
  int code = 0;
  /// A file operation failed without a message of its own: main writes the
  /// run-time error line naming `code` before the final screen.
  bool runTimeError = false;
  /// The stop signal that ended the run (the code is 128 + it), or 0.
  int signal = 0;
  /// Why the run ended, in one line, for standard error; with
  /// `runTimeError`, what the run-time error line alone cannot say.
  std::string why{};
  /// With `runTimeError`, what the run was acting on when it failed: the
  /// configuration line being read, or the section being ended; empty
  /// outside a reading of the configuration.
  std::string during{};
};

/// DOS error and I/O error numbers the run-time error convention reports.
namespace dos_error {
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
/// DOS's "invalid format": the board's data files are in another layout.
inline constexpr int kInvalidFormat = 11;
inline constexpr int kReadFault = 100;
inline constexpr int kWriteFault = 101;
inline constexpr int kFileNotOpen = 103;
}  // namespace dos_error

/// Ends the run by the run-time error convention with that error number.
[[noreturn]] inline void RunTimeError(int dosError) { throw RunExit{dosError, true}; }

/// The run-time error convention for a DOS error number other than 0.
inline void CheckDos(int dosError) {
  if (dosError != 0) RunTimeError(dosError);
}

}  // namespace zet
