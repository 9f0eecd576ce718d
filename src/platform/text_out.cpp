#include "platform/dos_file.h"
#include "platform/output_target.h"
#include "platform/file_failure.h"
#include "platform/run_exit.h"
#include "platform/services.h"
#include "platform/stop_signals.h"

namespace zet {

namespace {
// What is buffered goes out in whole blocks that end at whole-block offsets
// of the file: the host then keeps the file in large pages, which cost it
// about half as much to fill, read back and free as the same bytes written
// in pieces that straddle its pages.
inline constexpr std::size_t kWriteBlock = 128 * 1024;
inline constexpr std::size_t kLineRoom = 512;
}

struct TextOut::Impl {
  OutputTarget target;
  std::string dosPath;
  std::string pending;
  std::uint64_t written = 0;  ///< bytes given to the file since it was opened

  /// Everything buffered, or (`wholeBlocks`) all but what lies beyond the
  /// last block boundary, kept for the next write.
  void Flush(bool wholeBlocks = false) {
    std::size_t count = pending.size();
    if (wholeBlocks) count -= (written + count) % kWriteBlock;
    bool done = services.files->write(target.Fd(), pending.data(), count);
    target.Wrote(count);
    written += count;
    pending.erase(0, count);
    if (!done) Fail();
  }

  /// The file is given up, so that nothing reports the failure twice.
  [[noreturn]] void Fail() {
    target.Refused();
    pending.clear();
    TransferFailed(dosPath, dos_error::kWriteFault, target.Refusal());
  }

  int Created(std::string_view path, int error) {
    dosPath = path;
    written = 0;
    // A block and the longest line beyond it: the buffer never grows.
    if (error == 0) pending.reserve(kWriteBlock + kLineRoom);
    return NoteFileResult(path, error, target.Refusal());
  }
};

TextOut::TextOut() : impl_(std::make_unique<Impl>()) {}

TextOut::~TextOut() {
  // A file written in place and left open by an early end of the run keeps
  // what was written; an unfinished whole file is dropped with its target.
  if (impl_->target.IsWhole()) return;
  try {
    Close();
  } catch (const RunExit&) {
  }
}

int TextOut::Create(std::string_view dosPath, Publish mode) {
  Close();
  return impl_->Created(dosPath, services.files->create(impl_->target, dosPath, mode));
}

int TextOut::Create(std::string_view dosPath, PublishSet& set) {
  int error = Create(dosPath, Publish::Whole);
  impl_->target.JoinSet(set);
  return error;
}

int TextOut::Append(std::string_view dosPath) {
  Close();
  return impl_->Created(dosPath, impl_->target.Append(dosPath));
}

bool TextOut::IsOpen() const { return impl_->target.IsOpen(); }

void TextOut::Write(std::string_view text) {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  StopIfSignalled();
  impl_->pending += text;
  if (impl_->pending.size() >= kWriteBlock) impl_->Flush(true);
}

void TextOut::WriteLine(std::string_view text) {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  // A line is written whole or not at all.
  StopIfSignalled();
  impl_->pending.append(text).append("\r\n");
  if (impl_->pending.size() >= kWriteBlock) impl_->Flush(true);
}

void TextOut::Flush() {
  if (IsOpen() && !impl_->pending.empty()) impl_->Flush();
}

void TextOut::Close() {
  if (!IsOpen()) return;
  impl_->Flush();
  if (!impl_->target.Commit()) TransferFailed(impl_->dosPath, dos_error::kWriteFault, impl_->target.Refusal());
}

}  // namespace zet
