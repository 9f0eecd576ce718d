#include "tribbs/board_data.h"

#include <algorithm>

#include "frame/display.h"
#include "frame/errors.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "platform/cp437.h"
#include "platform/clock.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "tribbs/other_layout.h"

namespace zet {

BoardState board;

namespace {

inline constexpr int kRetryWaitMs = 500;
inline constexpr int kRetrySeconds = 10;
/// Bytes of area records read at once, as a list is read.
inline constexpr int kAreasReadAt = 128 * 1024;

std::string BoardFile(std::string_view name) { return board.BbsPath + std::string(name); }

// The board's nodes hold these files open and lock them while they write:
// an open denied by such a lock is tried again every half second for 10
// seconds, the status line naming the file waited for. A denial of any other
// kind (permissions, a directory) does not pass by waiting: it is returned
// at once.
int OpenRetrying(BinaryIn& file, std::string_view name, bool again = false) {
  SetShareMode(ShareMode::ReadShared);
  double start = MonotonicSeconds();
  for (bool shown = false;; shown = true) {
    int error = again ? file.OpenAgain(BoardFile(name)) : file.Open(BoardFile(name));
    if (error != dos_error::kAccessDenied || !file.DeniedByLock()) return error;
    if (!shown) StatusMessage(std::string("■ Locked : "_cp) + std::string(name));
    WaitMilliseconds(kRetryWaitMs);
    if (static_cast<int>(MonotonicSeconds() - start) >= kRetrySeconds) return error;
  }
}

std::string WhyNotRead(const BinaryIn& file, int error) {
  if (file.DeniedByLock()) return "locked by another program for " + IntText(kRetrySeconds) + " s";
  return "cannot be read (DOS error " + IntText(error) + ")";
}

// Said once a run: the reader is asked for every area.
void ReportUnread(bool& reported, std::string_view name, const std::string& why, const std::string& effect) {
  if (reported) return;
  reported = true;
  LogLine("  ! " + BoardFile(name) + " " + why + " : " + effect);
}

void ReadExactly(BinaryIn& file, void* target, std::size_t count) {
  if (file.Read(target, count) != count) RunTimeError(dos_error::kReadFault);
}

const BoardLayout& Layout() { return *board.Layout; }

BoardFileFound FindOnBoard(std::string_view name) {
  BinaryIn file;
  SetShareMode(ShareMode::ReadShared);
  int error = file.Open(BoardFile(name));
  if (error == dos_error::kFileNotFound || error == dos_error::kPathNotFound) return {};
  return {true, error == 0 ? file.Size() : -1};
}

// Before a record is read: what another edition's board holds would be read
// as areas of garbage and published over the good lists.
void RefuseOtherLayout() {
  OtherLayout other = FindOtherLayout(Layout(), FindOnBoard);
  if (other.layout == nullptr) return;
  std::string where = DescribeDosPath(board.BbsPath);
  if (board.BbsPath.empty()) where = "the current directory" + where;  // no PATH line
  throw RunExit{dos_error::kInvalidFormat, true, 0,
                where + " holds the " + std::string(other.layout->name) + " data layout: use " +
                    std::string(other.layout->readBy) + " (" + other.facts + ")"};
}

std::string_view FieldText(const FileAreaRecord& record, RecordField field) {
  return std::string_view(reinterpret_cast<const char*>(record.bytes.data()) + field.offset, field.width);
}

std::int16_t FieldInt16(const unsigned char* bytes, int offset) {
  return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// The older record's markers become flag bits 0 and 1, which every command
// tests.
std::string MarkerFlags(const FileAreaRecord& r, const AreaRecordLayout& layout) {
  std::string flags(10, '\0');
  if (FieldInt16(r.bytes.data(), layout.privateMarkerOffset) == 1) flags[0] |= 1;
  if (FieldInt16(r.bytes.data(), layout.cdRomMarkerOffset) == 1) flags[0] |= 2;
  return flags;
}

// An area whose record cannot be read is left out of the walk: listing it
// would put it under the data of the area read before it.
void LeaveOut(int n, const std::string& why) {
  LogLine("  ! Area " + IntText(n) + " left out : " + BoardFile(Layout().areaFile) + " " + why);
  run.SkippedAreas.insert(n);
}

void RebuildView(const FileAreaRecord& r, CurrentArea& a) {
  const AreaRecordLayout& layout = Layout().area;
  a.Name = FieldText(r, layout.name);
  if (layout.nameCutAtDoubleBlank) a.Name = CutAtDoubleBlank(a.Name);
  a.Path = CutAtDoubleBlank(FieldText(r, layout.path));
  a.ListPath = FieldText(r, layout.list);
  a.Level = FieldInt16(r.bytes.data(), layout.levelOffset);
  a.SortType = FieldInt16(r.bytes.data(), layout.sortOffset);
  if (layout.flags.width > 0) a.Flags = FieldText(r, layout.flags);
  else a.Flags = MarkerFlags(r, layout);
  for (int i = 0; i < layout.extraDirs; ++i) {
    RecordField extra{layout.extraDir.offset + i * layout.extraDir.width, layout.extraDir.width};
    a.ExtraDir[i] = StripBlanks(FieldText(r, extra));
  }
}

}  // namespace

bool CurrentArea::IsPrivate() const { return BitIsSet(Flags, 0); }
bool CurrentArea::IsCdRom() const { return BitIsSet(Flags, 1); }
bool CurrentArea::IsOffLine() const { return BitIsSet(Flags, 3); }

// On the host both modes open for reading under the same sharing rule; the
// mode is kept because it is part of the run's state.
void SetShareMode(ShareMode mode) { board.shareMode = mode; }

void CountBoardFiles() {
  RefuseOtherLayout();
  const BoardLayout& layout = Layout();
  std::int64_t areaFileSize = 0;
  for (std::string_view name : layout.dataSet) {
    BinaryIn file;
    SetShareMode(ShareMode::ReadShared);
    CheckDos(file.Open(BoardFile(name)));
    if (name == layout.areaFile) areaFileSize = file.Size();
  }
  board.AreaCount = static_cast<std::int32_t>(areaFileSize / layout.area.size);
}

std::string ReadFileArea(int n) {
  const AreaRecordLayout& record = Layout().area;
  board.record.bytes.resize(record.size);
  BinaryIn& file = board.areaFile;
  if (int error = OpenRetrying(file, Layout().areaFile, true); error != 0) return WhyNotRead(file, error);
  std::int64_t count = file.Size() / record.size;
  std::int32_t index = n - 1;
  if (index < 0 || index >= count) return "holds no record " + IntText(n);
  file.Seek(static_cast<std::int64_t>(index) * record.size);
  ReadExactly(file, board.record.bytes.data(), record.size);
  return {};
}

bool LoadCurrentArea(int n, CurrentArea& area) {
  std::string why = ReadFileArea(n);
  if (!why.empty()) {
    LeaveOut(n, why);
    return false;
  }
  RebuildView(board.record, area);
  return true;
}

int AreasReadAtOnce() { return std::max(1, kAreasReadAt / Layout().area.size); }

void LoadCurrentAreas(int first, int last, const std::function<void(int n, const CurrentArea& area)>& loaded) {
  const AreaRecordLayout& record = Layout().area;
  const int perRead = AreasReadAtOnce();
  BinaryIn& file = board.areaFile;
  std::vector<unsigned char> block;
  CurrentArea area;
  for (int n = std::max(first, 1); n <= last;) {
    // Each read is one open as far as the sharing rule goes: another
    // program's lock is seen, and waited for, before every one.
    if (int error = OpenRetrying(file, Layout().areaFile, true); error != 0) {
      LeaveOut(n, WhyNotRead(file, error));
      ++n;
      continue;
    }
    std::int64_t count = file.Size() / record.size;
    if (n > count) {
      LeaveOut(n, "holds no record " + IntText(n));
      ++n;
      continue;
    }
    int records = static_cast<int>(std::min<std::int64_t>({perRead, last - n + 1, count - n + 1}));
    block.resize(static_cast<std::size_t>(records) * record.size);
    file.Seek(static_cast<std::int64_t>(n - 1) * record.size);
    ReadExactly(file, block.data(), block.size());
    for (int k = 0; k < records; ++k, ++n) {
      auto from = block.begin() + static_cast<std::ptrdiff_t>(k) * record.size;
      board.record.bytes.assign(from, from + record.size);
      RebuildView(board.record, area);
      loaded(n, area);
    }
  }
}

void ReadSystemRecord() {
  const BoardLayout& layout = Layout();
  board.system.resize(layout.systemRecordSize);
  BinaryIn file;
  if (int error = OpenRetrying(file, layout.systemFile); error != 0)
    return ReportUnread(board.SystemUnread, layout.systemFile, WhyNotRead(file, error),
                        "the system level stays " + IntText(board.SystemLevel));
  ReadExactly(file, board.system.data(), layout.systemRecordSize);
  board.SystemLevel = FieldInt16(board.system.data(), layout.systemLevelOffset);
}

void ReadAreaAccess(int user, int area) {
  BinaryIn& file = board.accessFile;
  board.AccessByte = 0;
  if (int error = OpenRetrying(file, Layout().accessFile, true); error != 0)
    return ReportUnread(board.AccessUnread, Layout().accessFile, WhyNotRead(file, error),
                        "no private area granted");
  std::int64_t offset = static_cast<std::int64_t>(user - 1) * board.AreaCount + (area - 1);
  if (offset >= 0 && offset < file.Size()) {
    file.Seek(offset);
    ReadExactly(file, &board.AccessByte, 1);
  }
}

}  // namespace zet
