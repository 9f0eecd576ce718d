// The board's data files in both layouts: every area record of FAREA.DAT,
// the system record and the callers' area access bytes. The input is
//   [system file length, 2 bytes LE][access file length, 2 bytes LE]
//   [system file][access file][area file: the rest]
#include <cstdint>

#include "fuzz_files.h"
#include "platform/run_exit.h"
#include "tribbs/board_data.h"

namespace {

using namespace zet;

std::string_view Take(std::string_view& input, std::size_t count) {
  std::string_view part = input.substr(0, count);
  input.remove_prefix(part.size());
  return part;
}

std::size_t Length(std::string_view& input) {
  std::string_view bytes = Take(input, 2);
  if (bytes.size() < 2) return 0;
  return static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
}

void WriteBoard(std::string_view input) {
  std::size_t systemLength = Length(input);
  std::size_t accessLength = Length(input);
  fuzz::WriteFuzzFile("SYSDAT1.DAT", Take(input, systemLength));
  fuzz::WriteFuzzFile("MWORK/USERS.SPF", Take(input, accessLength));
  fuzz::WriteFuzzFile("MWORK/FAREA.DAT", input);
}

/// The data files that are only opened, never read.
bool WriteOtherDataFiles() {
  for (const char* name : {"MWORK/MCONF.DAT", "MWORK/USERS.DAT", "MWORK/NETWORK.DAT"})
    fuzz::WriteFuzzFile(name, "");
  return true;
}

template <typename Step>
void Reading(Step step) {
  try {
    step();
  } catch (const RunExit&) {
    // a short record ends a run the ordinary way
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  static const bool written = WriteOtherDataFiles();
  (void)written;
  WriteBoard(fuzz::InputText(data, size));
  for (const BoardLayout* layout : {&kFullBoardLayout, &kOlderBoardLayout}) {
    board.Reset();
    board.Layout = layout;
    board.BbsPath = "C:\\";
    Reading(CountBoardFiles);
    for (int n = 0; n <= board.AreaCount + 1; ++n)
      Reading([n] {
        CurrentArea area;
        if (!LoadCurrentArea(n, area)) return;
        area.IsPrivate();
        area.IsCdRom();
        area.IsOffLine();
      });
    Reading(ReadSystemRecord);
    for (int user : {0, 1, 2, 40000})
      for (int area = 0; area <= board.AreaCount + 1; ++area) Reading([=] { ReadAreaAccess(user, area); });
  }
  return 0;
}
