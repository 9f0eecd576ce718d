#include "platform/line_ends.h"

#include <bit>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/scan_forms.h"

namespace zet {

namespace {

[[gnu::always_inline]] inline std::uint64_t PlainBits(const char* p) {
  std::uint64_t bits = 0;
  for (int k = 0; k < 64; ++k)
    if (p[k] == '\r' || p[k] == '\n') bits |= std::uint64_t{1} << k;
  return bits;
}

#if defined(__SSE2__)
[[gnu::always_inline]] inline std::uint64_t Sse2Bits(const char* p) {
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  // movemask: the top bit of each of the 16 compares, byte k as bit k
  auto part = [&](int at) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
    __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(ends));
  };
  std::uint32_t low = part(0) | part(16) << 16, high = part(32) | part(48) << 16;
  return low | std::uint64_t{high} << 32;
}
#else
[[gnu::always_inline]] inline std::uint64_t Sse2Bits(const char* p) { return PlainBits(p); }
#endif

[[gnu::always_inline]] inline std::uint64_t Bits(const char* p) {
  if constexpr (kFastScans) return Sse2Bits(p);
  return PlainBits(p);
}

/// The bitmap of the 64 bytes from `at`, or of the fewer that are left
/// before `end`: what lies past the text is never read.
[[gnu::always_inline]] inline std::uint64_t WindowBits(const char* at, const char* end) {
  if (end - at >= 64) [[likely]]
    return Bits(at);
  char tail[64] = {};
  std::memcpy(tail, at, static_cast<std::size_t>(end - at));
  return Bits(tail);
}

}  // namespace

std::uint64_t LineEndBitsPlain(const char* p) { return PlainBits(p); }

std::uint64_t LineEndBitsSse2(const char* p) { return Sse2Bits(p); }

std::uint64_t LineEndBits(const char* p) { return Bits(p); }

SplitText SplitLines(std::string_view text, std::size_t maxLine, std::span<std::string_view> room) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* start = begin;  // of the next line
  std::size_t count = 0;
  for (const char* window = begin; window < end; window += 64) {
    std::uint64_t ends = WindowBits(window, end);
    // the LF of a CR LF over the windows' edge is no line end of its own
    if (start > window) ends &= ~std::uint64_t{0} << (start - window);
    for (; ends != 0; ends &= ends - 1) {
      const char* stop = window + std::countr_zero(ends);
      auto length = static_cast<std::size_t>(stop - start);
      if (count == room.size() || length > maxLine) return {static_cast<std::size_t>(start - begin), count};
      std::construct_at(room.data() + count++, start, length);
      start = stop + 1;
      if (*stop == '\r' && start < end && *start == '\n') {
        ++start;
        ends &= ends - 1;  // with the loop's step, the CR's bit and the LF's
      }
    }
  }
  return {static_cast<std::size_t>(start - begin), count};
}

std::size_t FirstLineEnd(std::string_view text) {
  const char* const end = text.data() + text.size();
  for (const char* window = text.data(); window < end; window += 64)
    if (std::uint64_t ends = WindowBits(window, end); ends != 0)
      return static_cast<std::size_t>(window - text.data()) + static_cast<std::size_t>(std::countr_zero(ends));
  return text.size();
}

}  // namespace zet
