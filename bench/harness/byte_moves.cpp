#include "harness/byte_moves.h"

namespace zet::bench {

namespace {

std::string Sized(const char* step, const std::filesystem::path& file, std::uintmax_t size) {
  return std::string(step) + " " + file.string() + " " + std::to_string(size) + "\n";
}

}  // namespace

// CarryOut splits a line at whitespace, so the paths given to these methods must contain none.
void ByteMoves::Read(const std::filesystem::path& file) { steps += "read " + file.string() + "\n"; }

void ByteMoves::ReadDir(const std::filesystem::path& dir) { steps += "readdir " + dir.string() + "\n"; }

void ByteMoves::OpenAll(const std::filesystem::path& dir) { steps += "openall " + dir.string() + "\n"; }

void ByteMoves::StatAll(const std::filesystem::path& dir) { steps += "statall " + dir.string() + "\n"; }

void ByteMoves::Write(const std::filesystem::path& file, std::uintmax_t size) { steps += Sized("write", file, size); }

void ByteMoves::Publish(const std::filesystem::path& file, std::uintmax_t size) {
  steps += Sized("publish", file, size);
}

void ByteMoves::Stage(const std::filesystem::path& file, std::uintmax_t size) { steps += Sized("stage", file, size); }

void ByteMoves::Sync() { steps += "sync\n"; }

void ByteMoves::Lines(const std::filesystem::path& file, std::uintmax_t count, std::uintmax_t size) {
  steps += "lines " + file.string() + " " + std::to_string(count) + " " + std::to_string(size) + "\n";
}

void ByteMoves::Delete(const std::filesystem::path& file) { steps += "delete " + file.string() + "\n"; }

void ByteMoves::Run(const std::filesystem::path& program, const std::string& arg) {
  steps += "run " + program.string() + (arg.empty() ? "" : " " + arg) + "\n";
}

void ByteMoves::WriteThroughPart(const std::filesystem::path& part, const std::filesystem::path& list,
                                 std::uintmax_t size) {
  // The order is fixed: the part must exist before it is read and must have been read before it is
  // deleted.
  Write(part, size);
  Read(part);
  Delete(part);
  Publish(list, size);
}

}  // namespace zet::bench
