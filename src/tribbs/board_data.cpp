#include "tribbs/board_data.h"

#include "frame/errors.h"
#include "frame/text.h"
#include "platform/clock.h"
#include "platform/dos_file.h"

namespace zet {

BoardState board;

namespace {

inline constexpr std::string_view kAreaFile = "MWORK\\FAREA.DAT";
inline constexpr std::string_view kAccessFile = "MWORK\\USERS.SPF";
inline constexpr std::string_view kSystemFile = "SYSDAT1.DAT";

inline constexpr int kRetryWaitMs = 500;
inline constexpr int kRetrySeconds = 10;

std::string BoardFile(std::string_view name) { return board.BbsPath + std::string(name); }

// The board's nodes hold these files open and lock them while they write:
// an open that is denied is tried again every half second for 10 seconds.
int OpenRetrying(BinaryIn& file, std::string_view name) {
  SetShareMode(ShareMode::ReadShared);
  double start = MonotonicSeconds();
  for (;;) {
    int error = file.Open(BoardFile(name));
    if (error != dos_error::kAccessDenied) return error;
    WaitMilliseconds(kRetryWaitMs);
    if (static_cast<int>(MonotonicSeconds() - start) >= kRetrySeconds) return error;
  }
}

void ReadExactly(BinaryIn& file, void* target, std::size_t count) {
  if (file.Read(target, count) != count) RunTimeError(dos_error::kReadFault);
}

std::string FieldText(const FileAreaRecord& record, int offset, int width) {
  return std::string(reinterpret_cast<const char*>(record.bytes.data()) + offset, width);
}

std::int16_t FieldInt16(const unsigned char* bytes, int offset) {
  return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

inline constexpr int kNameOffset = 0, kNameWidth = 41;
inline constexpr int kPathOffset = 41, kPathWidth = 81;
inline constexpr int kListOffset = 203, kListWidth = 81;
inline constexpr int kExtraOffset = 446, kExtraWidth = 81;
inline constexpr int kLevelOffset = 1256, kSortOffset = 1260;
inline constexpr int kFlagsOffset = 1262, kFlagsWidth = 10;
inline constexpr int kSystemLevelOffset = 1443;

}  // namespace

bool CurrentArea::IsPrivate() const { return BitIsSet(Flags, 0); }
bool CurrentArea::IsCdRom() const { return BitIsSet(Flags, 1); }
bool CurrentArea::IsOffLine() const { return BitIsSet(Flags, 3); }

// On the host both modes open for reading under the same sharing rule; the
// mode is kept because it is part of the run's state.
void SetShareMode(ShareMode mode) { board.shareMode = mode; }

void CountBoardFiles() {
  static constexpr std::string_view kDataSet[] = {"MWORK\\MCONF.DAT", kAreaFile, "MWORK\\USERS.DAT",
                                                  "MWORK\\NETWORK.DAT"};
  BinaryIn files[4];
  for (int i = 0; i < 4; ++i) {
    SetShareMode(ShareMode::ReadShared);
    CheckDos(files[i].Open(BoardFile(kDataSet[i])));
  }
  board.AreaCount = static_cast<std::int32_t>(files[1].Size() / kAreaRecordSize);
}

void ReadFileArea(int n) {
  BinaryIn file;
  if (OpenRetrying(file, kAreaFile) != 0) return;
  std::int64_t count = file.Size() / kAreaRecordSize;
  std::int32_t index = n - 1;
  if (index >= 0 && index < count) {
    file.Seek(static_cast<std::int64_t>(index) * kAreaRecordSize);
    ReadExactly(file, board.record.bytes.data(), kAreaRecordSize);
  }
}

void LoadCurrentArea(int n) {
  ReadFileArea(n);
  const FileAreaRecord& r = board.record;
  CurrentArea& a = board.area;
  a.Name = FieldText(r, kNameOffset, kNameWidth);
  a.Path = CutAtDoubleBlank(FieldText(r, kPathOffset, kPathWidth));
  a.ListPath = FieldText(r, kListOffset, kListWidth);
  a.Level = FieldInt16(r.bytes.data(), kLevelOffset);
  a.SortType = static_cast<std::uint16_t>(FieldInt16(r.bytes.data(), kSortOffset));
  a.Flags = FieldText(r, kFlagsOffset, kFlagsWidth);
  for (int i = 0; i < 10; ++i)
    a.ExtraDir[i] = StripBlanks(FieldText(r, kExtraOffset + i * kExtraWidth, kExtraWidth));
}

void ReadSystemRecord() {
  BinaryIn file;
  if (OpenRetrying(file, kSystemFile) != 0) return;
  ReadExactly(file, board.system.data(), kSystemRecordSize);
  board.SystemLevel = FieldInt16(board.system.data(), kSystemLevelOffset);
}

void ReadAreaAccess(int user, int area) {
  BinaryIn file;
  board.AccessByte = 0;
  if (OpenRetrying(file, kAccessFile) != 0) return;
  std::int64_t offset = static_cast<std::int64_t>(user - 1) * board.AreaCount + (area - 1);
  if (offset >= 0 && offset < file.Size()) {
    file.Seek(offset);
    ReadExactly(file, &board.AccessByte, 1);
  }
}

}  // namespace zet
