/*
 * Builds one 64-bit mask per 64-byte window, bit k standing for byte k, with the widest compares
 * that both build and processor offer. SplitLines takes the bits from the lowest up, so every form
 * must keep this order.
 */
#include "platform/line_ends.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zet {

namespace {

std::uint64_t WindowBits(const char* p) {
  std::uint64_t bits = 0;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (int part = 0; part < 4; ++part) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
    __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf));
    // Each part fills its own 16 bits: a LF at byte 20 is bit 4 of part 1 and lands at 16 + 4 =
    // 20.
    bits |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(ends))} << (16 * part);
  }
#else
  for (int k = 0; k < 64; ++k)
    if (p[k] == '\r' || p[k] == '\n') bits |= std::uint64_t{1} << k;
#endif
  return bits;
}

}  // namespace

void FindLineEndsPortable(const char* p, std::size_t windows, std::uint64_t* bits) {
  for (std::size_t w = 0; w < windows; ++w) bits[w] = WindowBits(p + 64 * w);
}

bool HasAvx2LineEnds() {
#if defined(ZET_LINE_ENDS_AVX2)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

bool HasAvx512LineEnds() {
#if defined(ZET_LINE_ENDS_AVX512)
  return __builtin_cpu_supports("avx512bw");
#else
  return false;
#endif
}

void FindLineEnds(const char* p, std::size_t windows, std::uint64_t* bits) {
  // The widest form is asked for first, as a processor that has it normally passes the 32-byte
  // test too.
  if (HasAvx512LineEnds()) return FindLineEndsAvx512(p, windows, bits);
  if (HasAvx2LineEnds()) return FindLineEndsAvx2(p, windows, bits);
  FindLineEndsPortable(p, windows, bits);
}

}  // namespace zet
