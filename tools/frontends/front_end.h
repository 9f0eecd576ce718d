#pragma once
// DOS archiver command lines served by Linux archivers. Whatever cannot be
// served ends the front-end with one clear line and a non-zero exit code.
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"

namespace zet::frontend {

struct FrontEndState {
  std::string name;  ///< "PKZIP.EXE": begins every line it says
};
extern FrontEndState frontEnd;

/// Serves one command line; the exit code.
int RunFrontEnd(std::string_view name, const std::vector<std::string>& args);

/// Ends the front-end: "NAME: text" on standard error, exit code 1.
[[noreturn]] void Refuse(std::string_view text);

void RunPkzip(const Arguments& args);
void RunPkunzip(const Arguments& args);
void RunArj(const Arguments& args);
void RunLha(const Arguments& args);
void RunRar(const Arguments& args);

}  // namespace zet::frontend
