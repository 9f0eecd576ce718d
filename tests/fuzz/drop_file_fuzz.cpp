// The node's drop file TRIBBS.SYS: the caller's number, name and level, and
// whether the level may name a screen file. A level that may must name a
// file right inside the display directory, whatever its bytes.
#include <cstdlib>
#include <filesystem>

#include "config/init_settings.h"
#include "fuzz_files.h"
#include "platform/dos_path.h"
#include "platform/run_exit.h"
#include "screens/drop_file.h"
#include "screens/screen_level.h"

namespace {

using namespace zet;

void CheckScreenName(const std::string& levelText) {
  for (unsigned char c : levelText)
    if (c < 0x20 || c == 0x7f || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) std::abort();
  HostPath screen = ResolveForCreate("C:\\DISPLAY\\dirs" + levelText + ".bbs");
  if (screen.error != 0) return;
  std::filesystem::path display = std::filesystem::path(fuzz::FuzzDirectory()) / "DISPLAY";
  if (std::filesystem::path(screen.path).parent_path() != display) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  static const bool made = [] {
    std::filesystem::create_directories(std::filesystem::path(fuzz::FuzzDirectory()) / "DISPLAY");
    return true;
  }();
  (void)made;
  fuzz::WriteFuzzFile("TRIBBS.SYS", fuzz::InputText(data, size));
  init = InitSettings{};
  init.NodePath = "C:\\";
  try {
    DropFileCaller caller = ReadDropFile();
    ScreenLevel(caller.LevelText);
    if (NamesScreenInDisplayDirectory(caller.LevelText)) CheckScreenName(caller.LevelText);
  } catch (const RunExit&) {
    // a drop file that cannot be read ends a run the ordinary way
  }
  return 0;
}
