#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_file.h"
#include "platform/dos_open.h"
#include "platform/dos_path.h"
#include "platform/file_failure.h"
#include "platform/output_target.h"
#include "platform/read_at.h"
#include "platform/run_exit.h"
#include "platform/services.h"
#include "platform/stop_signals.h"

namespace zet {

struct BinaryIn::Impl {
  UniqueFd fd;
  std::string dosPath, hostPath;
  FileIdentity identity;
  std::int64_t size = 0;  ///< at the open
  std::int64_t position = 0;
  bool deniedByLock = false;
};

BinaryIn::BinaryIn() : impl_(std::make_unique<Impl>()) {}
BinaryIn::~BinaryIn() = default;
// A moved-from reader has no Impl, so it may only be destroyed or assigned to.
BinaryIn::BinaryIn(BinaryIn&&) noexcept = default;
BinaryIn& BinaryIn::operator=(BinaryIn&&) noexcept = default;

int BinaryIn::Open(std::string_view dosPath) {
  // Closing first means a failed open leaves no earlier file readable under the new name.
  Close();
  OpenedFile file = OpenDosFile(dosPath, OpenFor::Reading);
  impl_->deniedByLock = file.lockedByAnother;
  impl_->dosPath = dosPath;
  if (file.error == 0) {
    impl_->fd = std::move(file.fd);
    impl_->hostPath = std::move(file.hostPath);
    impl_->identity = file.identity;
    impl_->size = file.size;
  }
  return NoteFileResult(dosPath, file.error);
}

int BinaryIn::OpenAgain(std::string_view dosPath) {
  Impl& in = *impl_;
  // The name is resolved as an open would, so a drive mapped elsewhere or
  // a name that now finds another file is opened anew.
  bool same = in.fd.IsOpen() && in.dosPath == dosPath && ExactHostPath(dosPath).path == in.hostPath &&
              StillNames(in.hostPath, in.identity, in.size);
  if (!same) return Open(dosPath);
  // A lock may have been taken since the last open, so reuse has to ask again; a fresh open makes
  // this check itself.
  if (services.files->lockedByAnother(in.fd.Get(), in.hostPath)) {
    Close();
    in.deniedByLock = true;
    return NoteFileResult(dosPath, dos_error::kAccessDenied);
  }
  // Reads take their offset from position, so rewinding needs no seek on the descriptor.
  in.position = 0;
  in.deniedByLock = false;
  return NoteFileResult(dosPath, 0);
}

bool BinaryIn::DeniedByLock() const { return impl_->deniedByLock; }

bool BinaryIn::IsOpen() const { return impl_->fd.IsOpen(); }

std::int64_t BinaryIn::Size() const {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  return impl_->size;
}

void BinaryIn::Seek(std::int64_t offset) {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  if (offset < 0) RunTimeError(dos_error::kReadFault);
  // An offset past the end is accepted; the next Read then returns 0.
  impl_->position = offset;
}

std::int64_t BinaryIn::Position() const { return impl_->position; }

std::size_t BinaryIn::Read(void* buffer, std::size_t count) {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  StopIfSignalled();
  std::int64_t got = ReadAt(impl_->fd.Get(), buffer, count, impl_->position);
  if (got < 0) TransferFailed(impl_->dosPath, dos_error::kReadFault);
  impl_->position += got;
  return static_cast<std::size_t>(got);
}

void BinaryIn::Close() {
  impl_->fd.Close();
  impl_->position = 0;
}

struct BinaryOut::Impl {
  OutputTarget target;
  std::string dosPath;
};

BinaryOut::BinaryOut() : impl_(std::make_unique<Impl>()) {}
// Does not call Close: a caller that needs the file published, or a late failure reported, must
// close it itself.
BinaryOut::~BinaryOut() = default;

int BinaryOut::Create(std::string_view dosPath, Publish mode) {
  Close();
  impl_->dosPath = dosPath;
  return NoteFileResult(dosPath, services.files->create(impl_->target, dosPath, mode), impl_->target.Refusal());
}

int BinaryOut::Create(std::string_view dosPath, PublishSet& set) {
  int error = Create(dosPath, Publish::Whole);
  impl_->target.JoinSet(set);
  return error;
}

bool BinaryOut::IsOpen() const { return impl_->target.IsOpen(); }

std::size_t BinaryOut::Write(const void* buffer, std::size_t count) {
  if (!IsOpen()) RunTimeError(dos_error::kFileNotOpen);
  StopIfSignalled();
  if (!services.files->write(impl_->target.Fd(), buffer, count)) {
    impl_->target.Refused();
    TransferFailed(impl_->dosPath, dos_error::kWriteFault, impl_->target.Refusal());
  }
  impl_->target.Wrote(count);
  return count;
}

void BinaryOut::Close() {
  if (!impl_->target.Commit()) TransferFailed(impl_->dosPath, dos_error::kWriteFault, impl_->target.Refusal());
}

}  // namespace zet
