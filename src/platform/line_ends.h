#pragma once
// Where the lines of a read buffer end, looked for 64 bytes at a time: a
// list's every byte is looked at, so this is the reader's inner loop.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace zet {

/// For each of `windows` 64-byte windows from `p`, one bit per byte, set
/// for a CR or a LF. Every byte of the windows is read.
void FindLineEnds(const char* p, std::size_t windows, std::uint64_t* bits);

/// The same with 16-byte compares (or byte by byte), on every processor.
void FindLineEndsPortable(const char* p, std::size_t windows, std::uint64_t* bits);
/// The same with the processor's 32-byte compares, where it has them.
void FindLineEndsAvx2(const char* p, std::size_t windows, std::uint64_t* bits);
/// The same with the processor's 64-byte compares, where it has them.
void FindLineEndsAvx512(const char* p, std::size_t windows, std::uint64_t* bits);
/// The processor has the 32-byte compares, and this build their form.
bool HasAvx2LineEnds();
/// The processor has the 64-byte compares, and this build their form.
bool HasAvx512LineEnds();

/// Windows of 64 bytes looked through at once for line ends.
inline constexpr std::size_t kLineScanWindows = 64;

/// Hands `take(begin, length)` every line of text[0, size) that ends
/// inside it, in order: CR, LF and CR LF each end one. It stops before a
/// line that `take` refuses or that is longer than `maxLine` bytes.
/// Returns the offset of the first line not handed out: the one that goes
/// on past `size`, as a rule.
template <class Take>
[[gnu::always_inline]] inline std::size_t SplitLines(const char* text, std::size_t size, std::size_t maxLine, Take&& take) {
  const char* end = text + size;
  const char* start = text;
  std::uint64_t bits[kLineScanWindows];
  for (const char* window = text; window < end;) {
    std::size_t windows = std::min<std::size_t>(kLineScanWindows, static_cast<std::size_t>(end - window) / 64);
    if (windows > 0) {
      FindLineEnds(window, windows, bits);
    } else {  // the last bytes: what lies past them is never read
      char tail[64] = {};
      std::memcpy(tail, window, static_cast<std::size_t>(end - window));
      FindLineEnds(tail, windows = 1, bits);
    }
    for (std::size_t w = 0; w < windows; ++w, window += 64) {
      std::uint64_t ends = bits[w];
      if (start > window) ends &= ~std::uint64_t{0} << (start - window);  // the LF of a CR LF
      for (; ends != 0; ends &= ends - 1) {
        const char* stop = window + std::countr_zero(ends);
        auto length = static_cast<std::size_t>(stop - start);
        if (length > maxLine || !take(start, length)) return static_cast<std::size_t>(start - text);
        start = stop + 1;
        if (*stop == '\r' && start < end && *start == '\n') {
          ++start;
          ends &= ends - 1;  // the LF's bit is the next one, in this window or at the next one's start
        }
      }
    }
  }
  return static_cast<std::size_t>(start - text);
}

/// Hands `take` every line of a text of whole lines, as NextLineBlock gives
/// it: those that end in it, then what follows the last line end, which is
/// a line of its own. Lines are handed whole, however long.
template <class Take>
[[gnu::always_inline]] inline void EachLine(std::string_view text, Take&& take) {
  constexpr std::size_t kAnyLength = std::numeric_limits<std::size_t>::max();
  std::size_t rest = SplitLines(text.data(), text.size(), kAnyLength, [&](const char* begin, std::size_t length) {
    take(std::string_view(begin, length));
    return true;
  });
  if (rest < text.size()) take(text.substr(rest));
}

}  // namespace zet
