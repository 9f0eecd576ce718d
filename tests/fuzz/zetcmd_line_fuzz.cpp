// zetcmd's reading of a command line: the redirections are taken out
// wherever they stand, and what is left holds none.
#include <cstdlib>

#include "fuzz_files.h"
#include "zetcmd/redirections.h"

namespace {

bool HasRedirection(std::string_view text) { return text.find_first_of("<>") != std::string_view::npos; }
bool IsFileName(std::string_view name) { return name.find_first_of(" \t<>") == std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::string_view line = zet::fuzz::InputText(data, size);
  zet::cmd::Redirected split = zet::cmd::SplitRedirections(line);
  if (HasRedirection(split.command) || !IsFileName(split.input) || !IsFileName(split.output)) std::abort();
  if (!HasRedirection(line) && (split.command != line || split.missingName)) std::abort();
  return 0;
}
