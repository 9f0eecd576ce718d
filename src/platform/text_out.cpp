#include "platform/dos_file.h"
#include "platform/dos_open.h"
#include "platform/run_exit.h"
#include "platform/write_all.h"

namespace zet {

namespace {
inline constexpr std::size_t kFlushAt = 64 * 1024;
}

struct TextOut::Impl {
  UniqueFd fd;
  std::string pending;

  void Flush() {
    bool written = WriteAll(fd.Get(), pending.data(), pending.size());
    pending.clear();
    if (!written) Fail();
  }

  /// The file is given up, so that nothing reports the failure twice.
  [[noreturn]] void Fail() {
    fd.Close();
    pending.clear();
    RunTimeError(dos_error::kWriteFault);
  }

  int Take(OpenedFile file) {
    if (file.error == 0) fd = std::move(file.fd);
    return file.error;
  }
};

TextOut::TextOut() : impl_(std::make_unique<Impl>()) {}

TextOut::~TextOut() {
  // A file left open by an early end of the run keeps what was written.
  try {
    Close();
  } catch (const RunExit&) {
  }
}

int TextOut::Create(std::string_view dosPath) {
  Close();
  return impl_->Take(CreateDosFile(dosPath));
}

int TextOut::Append(std::string_view dosPath) {
  Close();
  return impl_->Take(OpenDosFile(dosPath, OpenFor::Appending));
}

bool TextOut::IsOpen() const { return impl_->fd.IsOpen(); }

void TextOut::Write(std::string_view text) {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  impl_->pending += text;
  if (impl_->pending.size() >= kFlushAt) impl_->Flush();
}

void TextOut::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void TextOut::Close() {
  if (!IsOpen()) return;
  impl_->Flush();
  if (impl_->fd.Close() != 0) RunTimeError(dos_error::kWriteFault);
}

}  // namespace zet
