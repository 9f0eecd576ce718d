// The configuration file: every line read as key and value, and each
// command's way through its sections.
#include <cstdlib>

#include "config/config_reader.h"
#include "frame/console.h"
#include "frame/display.h"
#include "frame/run_state.h"
#include "fuzz_files.h"
#include "platform/run_exit.h"

namespace {

void CheckKey() {
  const std::string& key = zet::config.ConfigKey;
  for (char c : key)
    if (c == ' ' || (c >= 'a' && c <= 'z')) std::abort();  // keys are compared upper-cased, blanks removed
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using namespace zet;
  fuzz::WriteFuzzFile("ZETFL.CFG", fuzz::InputText(data, size));
  for (std::string_view header : {"[INIT]", "[MKLIST]"}) {
    config.Reset();
    console.Reset();
    run.Reset();
    run.ConfigFileName = "C:\\ZETFL.CFG";
    try {
      ReadSections(header, {.onLine = CheckKey});
    } catch (const RunExit&) {
      // a read error ends a run the ordinary way
    }
    CloseConfigFile();
  }
  return 0;
}
