#pragma once
// Where the lines of a read buffer end. A list's every byte is looked at
// here, so this is the reader's inner loop: 64 bytes are told at once, as a
// bitmap of their CRs and LFs, and the lines are taken from the bitmap.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zet {

/// One bit per byte of the 64 from `p`, the first byte the lowest bit, set
/// for a CR or a LF: the form the program reads with.
std::uint64_t LineEndBits(const char* p);
/// The same byte by byte: the plain form, and the one on processors
/// without 16-byte compares.
std::uint64_t LineEndBitsPlain(const char* p);
/// The same 16 bytes at a compare, on processors that have them.
std::uint64_t LineEndBitsSse2(const char* p);

/// Lines taken from a text into room for them.
struct SplitText {
  std::size_t taken = 0;  ///< bytes the lines took, their line ends included
  std::size_t lines = 0;  ///< lines put into the room
};

/// Puts every line of `text` that ends inside it into `room`, in order,
/// each made there as it is found (the room need hold no lines before):
/// CR, LF and CR LF each end one. It stops when the room is full and before
/// a line longer than `maxLine` bytes. The line after the last one put
/// starts at `taken`: the one that goes on past the text, as a rule. A CR
/// that ends the text is a whole line end; a LF after it is the caller's to
/// pass over.
SplitText SplitLines(std::string_view text, std::size_t maxLine, std::span<std::string_view> room);

/// The offset of the first CR or LF of `text`; its size when it has none.
std::size_t FirstLineEnd(std::string_view text);

}  // namespace zet
