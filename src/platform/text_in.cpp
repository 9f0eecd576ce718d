#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/dos_file.h"
#include "platform/dos_open.h"
#include "platform/run_exit.h"
#include "platform/stop_signals.h"

namespace zet {

namespace {
inline constexpr std::size_t kBufferSize = 64 * 1024;
inline constexpr std::size_t kMaxLine = 255;
inline constexpr int kCtrlZ = 0x1A;

/// The first CR, LF or Ctrl-Z in [begin, end), or end.
const char* LineStop(const char* begin, const char* end) {
  const char* stop = end;
  for (int c : {int{'\n'}, int{'\r'}, kCtrlZ})
    if (const void* found = std::memchr(begin, c, stop - begin)) stop = static_cast<const char*>(found);
  return stop;
}
}  // namespace

struct TextIn::Impl {
  UniqueFd fd;
  std::vector<char> buffer;
  std::size_t next = 0, filled = 0;
  std::int64_t bufferStart = 0;  ///< file offset of buffer[0]
  bool physicalEnd = false;
  bool lineFeedMayFollow = false;  ///< the last line ended with CR

  /// Next byte without taking it, -1 at the physical end.
  int Peek() {
    if (next == filled && !Fill()) return -1;
    return static_cast<unsigned char>(buffer[next]);
  }

  bool Fill() {
    if (physicalEnd) return false;
    ssize_t got;
    do got = ::read(fd.Get(), buffer.data(), buffer.size());
    while (got < 0 && errno == EINTR);
    if (got < 0) RunTimeError(dos_error::kReadFault);
    bufferStart += static_cast<std::int64_t>(filled);
    next = 0;
    filled = static_cast<std::size_t>(got);
    physicalEnd = got == 0;
    return got > 0;
  }

  /// CR LF is one line end, even when the LF comes with the next buffer.
  void TakeLineFeedAfterCr() {
    if (lineFeedMayFollow && Peek() == '\n') ++next;
    lineFeedMayFollow = false;
  }
};

TextIn::TextIn() : impl_(std::make_unique<Impl>()) {}
TextIn::~TextIn() = default;

int TextIn::Open(std::string_view dosPath) {
  Close();
  OpenedFile file = OpenDosFile(dosPath, OpenFor::Reading);
  if (file.error != 0) return file.error;
  impl_->fd = std::move(file.fd);
  impl_->buffer.resize(kBufferSize);
  return 0;
}

bool TextIn::IsOpen() const { return impl_->fd.IsOpen(); }

bool TextIn::AtEnd() {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  impl_->TakeLineFeedAfterCr();
  int c = impl_->Peek();
  return c < 0 || c == kCtrlZ;
}

std::string TextIn::ReadLine() {
  std::string line;
  ReadLine(line);
  return line;
}

void TextIn::ReadLine(std::string& line) {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  StopIfSignalled();
  Impl& in = *impl_;
  in.TakeLineFeedAfterCr();
  line.clear();
  while (in.Peek() >= 0) {
    const char* begin = in.buffer.data() + in.next;
    // A window a little longer than a kept line: in a file of CR line ends
    // the search for LF must not run far ahead for every line.
    const char* end = begin + std::min<std::size_t>(in.filled - in.next, kMaxLine + 1);
    const char* stop = LineStop(begin, end);
    line.append(begin, std::min<std::size_t>(stop - begin, kMaxLine - line.size()));
    in.next += stop - begin;
    if (stop == end) continue;
    if (*stop == kCtrlZ) break;  // stays unread: the file ends here
    ++in.next;
    in.lineFeedMayFollow = *stop == '\r';
    break;
  }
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
  in.next = in.filled = 0;
  in.physicalEnd = in.lineFeedMayFollow = false;
}

void TextIn::Close() {
  Impl& in = *impl_;
  in.fd.Close();
  in.bufferStart = 0;
  in.next = in.filled = 0;
  in.physicalEnd = in.lineFeedMayFollow = false;
}

}  // namespace zet
