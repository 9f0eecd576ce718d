// DOS paths on the host: whatever the path, a path on drive C: or D: stays
// inside the drive's directory, an existing file is found where it is, and
// the DOS form of what was found leads back to it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "fuzz_files.h"
#include "platform/dos_path.h"

namespace {

namespace fs = std::filesystem;
using namespace zet;

/// C: is the fuzz directory, D: its folder D with a few names of mixed case.
void MakeDrives() {
  for (const char* name : {"FILES/UTIL/ARJ.EXE", "FILES/util.txt", "files/Mixed.Txt", "D/README.TXT", "D/Sub/x"})
    fuzz::WriteFuzzFile(name, "x");
  ::setenv("ZETFL_DRIVE_D", (fs::path(fuzz::FuzzDirectory()) / "D").c_str(), 1);
}

bool Inside(const std::string& hostPath, const fs::path& root) {
  fs::path path = fs::path(hostPath).lexically_normal();
  auto [end, ignored] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return end == root.end();
}

void CheckDriveRoot(std::string_view dosPath, const HostPath& found) {
  if (found.error != 0 || dosPath.size() < 2 || dosPath[1] != ':') return;
  char drive = static_cast<char>(dosPath[0] & ~0x20);
  fs::path root = fs::path(fuzz::FuzzDirectory());
  if (drive == 'D') root /= "D";
  if ((drive == 'C' || drive == 'D') && !Inside(found.path, root)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  static const bool made = (MakeDrives(), true);
  (void)made;
  std::string_view dosPath = fuzz::InputText(data, size);
  HostPath existing = ResolveExisting(dosPath);
  CheckDriveRoot(dosPath, existing);
  if (existing.error == 0) {
    std::error_code failed;
    if (!fs::exists(existing.path, failed)) std::abort();
    if (ResolveExisting(HostToDos(existing.path)).path != existing.path) std::abort();
    HostSpelling(dosPath);
  }
  CheckDriveRoot(dosPath, ResolveForCreate(dosPath));
  return 0;
}
