#pragma once
// Where the lines of a read buffer end, looked for 64 bytes at a time: a
// list's every byte is looked at, so this is the reader's inner loop.
#include <cstddef>
#include <cstdint>

namespace zet {

/// For each of `windows` 64-byte windows from `p`, one bit per byte, set
/// for a CR or a LF. Every byte of the windows is read.
void FindLineEnds(const char* p, std::size_t windows, std::uint64_t* bits);

/// The same with 16-byte compares (or byte by byte), on every processor.
void FindLineEndsPortable(const char* p, std::size_t windows, std::uint64_t* bits);
/// The same with the processor's 32-byte compares, where it has them.
void FindLineEndsAvx2(const char* p, std::size_t windows, std::uint64_t* bits);
/// The processor has the 32-byte compares, and this build their form.
bool HasAvx2LineEnds();

}  // namespace zet
