#pragma once
// The files a fuzz target hands to a reader: one directory of its own, which
// is drive C: for the whole run, removed at exit.
#include <string>
#include <string_view>

namespace zet::fuzz {

/// Creates the directory on the first call; its host path.
const std::string& FuzzDirectory();
/// Writes `bytes` as the file `name` ("FILES.LST", "MWORK/FAREA.DAT") there.
void WriteFuzzFile(const std::string& name, std::string_view bytes);

/// The input as text: libFuzzer hands bytes.
inline std::string_view InputText(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace zet::fuzz
