// FILE_ID.DIZ into the description texts of a file added to a list: each
// text one line of at most 255 characters, no line end left inside.
#include <cstdlib>

#include "filelst/describe_file.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::string_view diz = zet::fuzz::InputText(data, size);
  for (const std::string& text : zet::DescriptionTexts(diz))
    if (text.size() > 255 || text.find_first_of("\r\n") != std::string::npos) std::abort();
  return 0;
}
