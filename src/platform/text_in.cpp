#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/dos_file.h"
#include "platform/dos_open.h"
#include "platform/file_failure.h"
#include "platform/line_ends.h"
#include "platform/read_at.h"
#include "platform/run_exit.h"
#include "platform/stop_signals.h"

namespace zet {

namespace {
inline constexpr std::size_t kBufferSize = kTextReadSize;
inline constexpr std::size_t kMaxLine = 255;
inline constexpr char kCtrlZ = 0x1A;
}  // namespace

/// Room for the lines handed out at once, made when first needed and not
/// filled beforehand (a list is opened for every area): each line is made
/// in it as it is found.
class LineRoom {
 public:
  LineRoom() = default;
  LineRoom(const LineRoom&) = delete;
  LineRoom& operator=(const LineRoom&) = delete;
  ~LineRoom() {
    if (lines_ != nullptr) std::allocator<std::string_view>().deallocate(lines_, kMaxLinesAtOnce);
  }
  std::span<std::string_view> All() {
    if (lines_ == nullptr) lines_ = std::allocator<std::string_view>().allocate(kMaxLinesAtOnce);
    return {lines_, kMaxLinesAtOnce};
  }
  std::span<const std::string_view> First(std::size_t count) const { return {lines_, count}; }

 private:
  std::string_view* lines_ = nullptr;
};

struct TextIn::Impl {
  UniqueFd fd;
  std::string dosPath;
  std::unique_ptr<char[]> buffer;
  std::size_t next = 0, filled = 0;
  std::int64_t bufferStart = 0;  ///< file offset of buffer[0]
  std::int64_t sizeAtOpen = 0;
  /// Where the text of the buffer ends: at its first Ctrl-Z, which ends the
  /// file and stays unread, else at `filled`.
  std::size_t textEnd = 0;
  bool physicalEnd = false;
  bool lineFeedMayFollow = false;  ///< the last line ended with CR
  std::string longLine;  ///< a line that runs over the end of the buffer
  /// The lines read at once: the first `batchSize`, of which `taken` are
  /// handed out.
  LineRoom batch;
  std::size_t batchSize = 0, taken = 0;

  /// Next byte without taking it, -1 at the physical end.
  int Peek() {
    if (next == filled && !Fill()) return -1;
    return static_cast<unsigned char>(buffer[next]);
  }

  bool Fill() {
    if (physicalEnd) return false;
    ssize_t got;
    do got = ::read(fd.Get(), buffer.get(), kBufferSize);
    while (got < 0 && errno == EINTR);
    if (got < 0) TransferFailed(dosPath, dos_error::kReadFault);
    bufferStart += static_cast<std::int64_t>(filled);
    next = 0;
    filled = static_cast<std::size_t>(got);
    const void* ctrlZ = std::memchr(buffer.get(), kCtrlZ, filled);
    textEnd = ctrlZ == nullptr ? filled : static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - buffer.get());
    // A plain file read short up to the size it had when opened is at its
    // end: no further read is needed to learn so.
    physicalEnd = got == 0 || (static_cast<std::size_t>(got) < kBufferSize && bufferStart + got >= sizeAtOpen);
    return got > 0;
  }

  /// Whether a line follows, once the LF of a CR LF over a buffer's end
  /// is taken.
  bool LineFollows() {
    if (lineFeedMayFollow && Peek() == '\n') ++next;
    lineFeedMayFollow = false;
    return Peek() >= 0 && next != textEnd;
  }

  /// The next lines into `batch`: every line from `next` that ends inside
  /// the buffer's text and is no longer than a kept line, as many as the
  /// room holds; else the next line alone, which is none of those. None at
  /// the end of the file.
  void ReadBatch() {
    batchSize = taken = 0;
    if (!LineFollows()) return;
    std::span<std::string_view> room = batch.All();
    SplitText split = SplitLines(std::string_view(buffer.get() + next, textEnd - next), kMaxLine, room);
    next += split.taken;
    batchSize = split.lines;
    if (batchSize > 0) {
      // A CR at the end of the buffer: its LF may come with the next read.
      lineFeedMayFollow = next == filled && buffer[next - 1] == '\r';
      return;
    }
    std::construct_at(room.data(), PieceLine());
    batchSize = 1;
  }

  /// A line that runs over the buffer's end, is longer than a kept line or
  /// ends at a Ctrl-Z or at the end of the file: piece by piece, cut to the
  /// kept length.
  std::string_view PieceLine() {
    longLine.clear();
    while (Peek() >= 0 && next != textEnd) {
      std::string_view rest(buffer.get() + next, textEnd - next);
      std::size_t length = FirstLineEnd(rest);
      longLine.append(rest.data(), std::min(length, kMaxLine - longLine.size()));
      next += length;
      if (length == rest.size()) continue;  // on in the next buffer, if any
      lineFeedMayFollow = rest[length] == '\r';
      ++next;
      break;
    }
    return longLine;
  }
};

TextIn::TextIn() : impl_(std::make_unique<Impl>()) {}
TextIn::~TextIn() = default;

int TextIn::Open(std::string_view dosPath) {
  Close();
  OpenedFile file = OpenDosFile(dosPath, OpenFor::Reading);
  if (NoteFileResult(dosPath, file.error) != 0) return file.error;
  impl_->fd = std::move(file.fd);
  impl_->sizeAtOpen = file.size;
  impl_->dosPath = dosPath;
  if (!impl_->buffer) impl_->buffer = std::make_unique_for_overwrite<char[]>(kBufferSize);
  return 0;
}

bool TextIn::IsOpen() const { return impl_->fd.IsOpen(); }

bool TextIn::AtEnd() {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  Impl& in = *impl_;
  if (in.taken == in.batchSize) in.ReadBatch();
  return in.taken == in.batchSize;
}

std::string TextIn::ReadLine() {
  Impl& in = Reading();
  if (in.taken == in.batchSize) in.ReadBatch();
  if (in.taken == in.batchSize) return {};
  return std::string(in.batch.First(in.batchSize)[in.taken++]);
}

std::span<const std::string_view> TextIn::NextLines() {
  Impl& in = Reading();
  if (in.taken == in.batchSize) in.ReadBatch();
  std::span<const std::string_view> lines = in.batch.First(in.batchSize).subspan(in.taken);
  in.taken = in.batchSize;
  return lines;
}

TextIn::Impl& TextIn::Reading() {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  StopIfSignalled();
  return *impl_;
}

std::string TextIn::BytesFrom(std::int64_t offset) {
  Impl& in = Reading();
  std::string bytes;
  char block[16 * 1024];
  for (;;) {
    std::int64_t got = ReadAt(in.fd.Get(), block, sizeof block, offset);
    if (got < 0) TransferFailed(in.dosPath, dos_error::kReadFault);
    bytes.append(block, static_cast<std::size_t>(got));
    offset += got;
    if (static_cast<std::size_t>(got) < sizeof block) return bytes;
  }
}

void TextIn::Close() {
  Impl& in = *impl_;
  in.fd.Close();
  in.bufferStart = 0;
  in.next = in.filled = in.textEnd = 0;
  in.physicalEnd = in.lineFeedMayFollow = false;
  in.batchSize = in.taken = 0;
}

}  // namespace zet
