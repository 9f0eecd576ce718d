#include "platform/dos_file.h"
#include "platform/output_target.h"
#include "platform/file_failure.h"
#include "platform/run_exit.h"
#include "platform/services.h"
#include "platform/stop_signals.h"

namespace zet {

namespace {
inline constexpr std::size_t kFlushAt = 64 * 1024;
}

struct TextOut::Impl {
  OutputTarget target;
  std::string dosPath;
  std::string pending;

  void Flush() {
    bool written = services.files->write(target.Fd(), pending.data(), pending.size());
    pending.clear();
    if (!written) Fail();
  }

  /// The file is given up, so that nothing reports the failure twice.
  [[noreturn]] void Fail() {
    target.Refused();
    pending.clear();
    TransferFailed(dosPath, dos_error::kWriteFault, target.Refusal());
  }

  int Created(std::string_view path, int error) {
    dosPath = path;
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
  if (impl_->pending.size() >= kFlushAt) impl_->Flush();
}

void TextOut::WriteLine(std::string_view text) {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  // A line is written whole or not at all.
  StopIfSignalled();
  impl_->pending.append(text).append("\r\n");
  if (impl_->pending.size() >= kFlushAt) impl_->Flush();
}

void TextOut::Flush() {
  if (IsOpen() && !impl_->pending.empty()) impl_->Flush();
}

void TextOut::Close() {
  if (!IsOpen()) return;
  impl_->Flush();
  if (!impl_->target.Commit()) TransferFailed(impl_->dosPath, dos_error::kWriteFault, impl_->target.Refusal());
}

bool TextOut::CloseIf(const std::function<bool()>& stillWanted) {
  if (!IsOpen()) return false;
  impl_->Flush();
  bool wanted = true;
  auto ask = [&] { return wanted = stillWanted(); };
  if (!impl_->target.Commit(ask)) TransferFailed(impl_->dosPath, dos_error::kWriteFault);
  return wanted;
}

}  // namespace zet
