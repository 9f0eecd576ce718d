/*
 * Reads a comment from standard input and writes it into a ZIP file by editing the file's bytes.
 * SetZipComment loads the whole archive, finds its end record, keeps everything before the comment
 * length, appends the new length and text, and has Replace swap the file. A comment of more than
 * 65,535 bytes does not fit the two-byte length, so callers must keep to the limit that
 * CommentFromInput applies.
 */
#include "zip_comment.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "front_end.h"

namespace zet::frontend {

namespace {

inline constexpr std::string_view kEndSignature = "PK\x05\x06";
inline constexpr std::size_t kEndRecordSize = 22;
inline constexpr std::size_t kCommentLengthAt = 20;
inline constexpr char kCtrlZ = '\x1A';

// Low byte first: the bytes 2C 01 give 0x012C, or 300. The casts keep bytes above 0x7F from
// turning negative.
unsigned ReadU16(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

/// Offset of the end record: the last signature whose comment length
/// reaches exactly to the end of the file.
std::size_t FindEndRecord(std::string_view archive) {
  if (archive.size() < kEndRecordSize) return std::string_view::npos;
  std::size_t lowest = archive.size() > kEndRecordSize + kMaxZipComment
                           ? archive.size() - kEndRecordSize - kMaxZipComment
                           : 0;
  // The post-decrement makes size - 22 the first offset tested and lowest the last, without
  // wrapping below zero. In a 127-byte file with a 5-byte comment the record is found at 100,
  // since 100 + 22 + 5 = 127.
  for (std::size_t at = archive.size() - kEndRecordSize + 1; at-- > lowest;)
    if (archive.substr(at, 4) == kEndSignature &&
        at + kEndRecordSize + ReadU16(archive, at + kCommentLengthAt) == archive.size())
      return at;
  return std::string_view::npos;
}

std::string ReadWhole(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) Refuse("cannot read " + hostPath);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Written beside the archive and renamed over it, so that a failure leaves
/// the old archive whole.
void Replace(const std::string& hostPath, std::string_view bytes) {
  std::string temporary = hostPath + ".$$$";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the last bytes, so a write error such as a full disk shows in out before the
  // rename is tried.
  out.close();
  std::error_code failed;
  if (out) std::filesystem::rename(temporary, hostPath, failed);
  if (!out || failed) {
    std::filesystem::remove(temporary, failed);
    Refuse("cannot write " + hostPath);
  }
}

}  // namespace

std::string CommentFromInput() {
  std::string comment(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  if (!comment.empty() && comment.back() == kCtrlZ) comment.pop_back();
  if (comment.size() > kMaxZipComment) comment.resize(kMaxZipComment);
  return comment;
}

void SetZipComment(const std::string& hostArchive, std::string_view comment) {
  std::string archive = ReadWhole(hostArchive);
  std::size_t end = FindEndRecord(archive);
  if (end == std::string::npos) Refuse(hostArchive + " is not a ZIP archive");
  // The cut drops the old length and the old comment together, so an empty new comment removes the
  // old one.
  std::string updated = archive.substr(0, end + kCommentLengthAt);
  updated += static_cast<char>(comment.size() & 0xFF);
  updated += static_cast<char>(comment.size() >> 8);
  updated += comment;
  Replace(hostArchive, updated);
}

}  // namespace zet::frontend
