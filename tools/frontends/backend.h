#pragma once
// The Linux archivers behind the front-ends, found by their own names on
// the host PATH and started directly, with nothing to read on their input.
#include <string>
#include <string_view>
#include <vector>

namespace zet::frontend {

/// Runs the back-end with its output shown; its exit code (non-zero when
/// it went past the file size limit). A back-end ended by another signal,
/// or a stop signal that came meanwhile, ends the front-end by that signal.
/// A back-end that is not installed is refused.
int RunBackEnd(std::string_view program, const std::vector<std::string>& args,
               const std::string& directory = {});
/// Runs it and returns what it wrote to standard output; `exitCode` is set.
std::string BackEndOutput(std::string_view program, const std::vector<std::string>& args,
                          int& exitCode);

}  // namespace zet::frontend
