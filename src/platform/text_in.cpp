#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <experimental/simd>
#include <memory>

#include "platform/dos_file.h"
#include "platform/dos_open.h"
#include "platform/file_failure.h"
#include "platform/line_ends.h"
#include "platform/run_exit.h"
#include "platform/stop_signals.h"

namespace zet {

namespace {
inline constexpr std::size_t kBufferSize = kTextReadSize;
inline constexpr std::size_t kMaxLine = 255;
inline constexpr char kCtrlZ = 0x1A;

/// The first CR or LF in [begin, end), or end: a block of bytes compared
/// at once, as the line end of a FILES.LST line is looked for per line.
const char* LineEnd(const char* begin, const char* end) {
  using Block = std::experimental::native_simd<char>;
  constexpr auto kBlock = static_cast<std::ptrdiff_t>(Block::size());
  const char* p = begin;
  for (; end - p >= kBlock; p += kBlock) {
    Block bytes(p, std::experimental::element_aligned);
    auto ends = bytes == '\r' || bytes == '\n';
    if (std::experimental::any_of(ends)) return p + std::experimental::find_first_set(ends);
  }
  while (p != end && *p != '\r' && *p != '\n') ++p;
  return p;
}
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
  void Make() {
    if (lines_ == nullptr) lines_ = std::allocator<std::string_view>().allocate(kMaxLinesAtOnce);
  }
  void Put(std::size_t at, std::string_view line) { std::construct_at(lines_ + at, line); }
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
  /// What NextLines handed out last: the first `batchSize` lines.
  LineRoom batch;
  std::size_t batchSize = 0;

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
    TakeLineFeedAfterCr();
    return Peek() >= 0 && next != textEnd;
  }

  /// CR LF is one line end, even when the LF comes with the next buffer.
  void TakeLineFeedAfterCr() {
    if (lineFeedMayFollow && Peek() == '\n') ++next;
    lineFeedMayFollow = false;
  }

  /// The line from `next` when it ends inside the buffer and is no longer
  /// than a kept line; false otherwise, nothing taken.
  bool LineInBuffer(std::string_view& line) {
    const char* begin = buffer.get() + next;
    // A window a little longer than a kept line: in a file of CR line ends
    // the search for LF must not run far ahead for every line.
    const char* end = begin + std::min(textEnd - next, kMaxLine + 1);
    const char* stop = LineEnd(begin, end);
    std::size_t length = stop - begin;
    bool atCtrlZ = stop == end && next + length == textEnd && textEnd < filled;
    if ((stop == end && !atCtrlZ) || length > kMaxLine) return false;
    line = std::string_view(begin, length);
    next += length;
    if (atCtrlZ) return true;  // it stays unread: the file ends there
    ++next;
    lineFeedMayFollow = *stop == '\r';
    return true;
  }

  /// Every line from `next` that ends with a CR or LF inside the buffer, up
  /// to the first that is longer than a kept line, into `batch`. The rest
  /// (a line over the buffer's end, a long line, a line ended by Ctrl-Z) is
  /// left to the line-by-line reading.
  void ScanBatch() {
    const char* start = buffer.get() + next;
    std::size_t count = batchSize;
    next += SplitLines(start, textEnd - next, kMaxLine, [&](const char* line, std::size_t length) {
      if (count == kMaxLinesAtOnce) return false;
      batch.Put(count++, std::string_view(line, length));
      return true;
    });
    batchSize = count;
    FinishBatch();
  }

  /// The lines from `next` to the last line end in the buffer's text, that
  /// end with them; false when no line ends there.
  bool WholeLines(std::string_view& lines) {
    const char* begin = buffer.get() + next;
    const char* text = buffer.get() + textEnd;
    auto* lf = static_cast<const char*>(::memrchr(begin, '\n', static_cast<std::size_t>(text - begin)));
    const char* afterLf = lf == nullptr ? begin : lf + 1;
    auto* cr = static_cast<const char*>(::memrchr(afterLf, '\r', static_cast<std::size_t>(text - afterLf)));
    const char* last = cr != nullptr ? cr : lf;
    if (last == nullptr) return false;
    lines = std::string_view(begin, static_cast<std::size_t>(last + 1 - begin));
    next += lines.size();
    lineFeedMayFollow = *last == '\r';
    return true;
  }

  /// A CR at the end of the buffer: its LF may come with the next read.
  void FinishBatch() { lineFeedMayFollow = batchSize > 0 && next == filled && buffer[next - 1] == '\r'; }

  /// The next line, which is there: in the buffer, else piece by piece.
  std::string_view OneLine() {
    std::string_view line;
    if (LineInBuffer(line)) return line;
    ReadPieces(longLine);
    return longLine;
  }

  /// A line over buffer ends or longer than a kept line, piece by piece.
  void ReadPieces(std::string& line) {
    line.clear();
    while (Peek() >= 0) {
      if (next == textEnd) return;  // a Ctrl-Z
      const char* begin = buffer.get() + next;
      const char* end = begin + std::min(textEnd - next, kMaxLine + 1);
      const char* stop = LineEnd(begin, end);
      line.append(begin, std::min<std::size_t>(stop - begin, kMaxLine - line.size()));
      next += stop - begin;
      if (stop == end) continue;
      ++next;
      lineFeedMayFollow = *stop == '\r';
      return;
    }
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
  return !impl_->LineFollows();
}

std::string TextIn::ReadLine() { return std::string(ReadLineView()); }

void TextIn::ReadLine(std::string& line) { line.assign(ReadLineView()); }

std::string_view TextIn::ReadLineView() {
  std::string_view line;
  NextLine(line);
  return line;
}

TextIn::Impl& TextIn::Reading() {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  StopIfSignalled();
  return *impl_;
}

bool TextIn::NextLine(std::string_view& line) {
  Impl& in = Reading();
  if (!in.LineFollows()) {
    line = {};
    return false;
  }
  line = in.OneLine();
  return true;
}

std::span<const std::string_view> TextIn::NextLines() {
  Impl& in = Reading();
  in.batchSize = 0;
  if (!in.LineFollows()) return {};
  in.batch.Make();
  in.ScanBatch();
  if (in.batchSize == 0) in.batch.Put(in.batchSize++, in.OneLine());
  return in.batch.First(in.batchSize);
}

bool TextIn::NextLineBlock(std::string_view& block) {
  Impl& in = Reading();
  if (!in.LineFollows()) {
    block = {};
    return false;
  }
  if (!in.WholeLines(block)) block = in.OneLine();
  return true;
}

std::int64_t TextIn::Position() {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  impl_->TakeLineFeedAfterCr();
  return impl_->bufferStart + static_cast<std::int64_t>(impl_->next);
}

void TextIn::Seek(std::int64_t offset) {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  Impl& in = *impl_;
  if (::lseek(in.fd.Get(), offset, SEEK_SET) < 0) RunTimeError(dos_error::kReadFault);
  in.bufferStart = offset;
  in.next = in.filled = in.textEnd = 0;
  in.physicalEnd = in.lineFeedMayFollow = false;
}

void TextIn::Close() {
  Impl& in = *impl_;
  in.fd.Close();
  in.bufferStart = 0;
  in.next = in.filled = in.textEnd = 0;
  in.physicalEnd = in.lineFeedMayFollow = false;
}

}  // namespace zet
