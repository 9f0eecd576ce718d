// Built with the processor's 32-byte compares enabled (this file alone), and
// called only where the processor has them. It uses nothing but intrinsics,
// so no code of another file is built here with those instructions. A build
// for another processor gets the portable form under this name.
#include "platform/line_ends.h"

#if defined(ZET_LINE_ENDS_AVX2)
#include <immintrin.h>

namespace zet {

void FindLineEndsAvx2(const char* p, std::size_t windows, std::uint64_t* bits) {
  const __m256i cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
  for (std::size_t w = 0; w < windows; ++w, p += 64) {
    __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    auto ends = [&](__m256i bytes) {
      __m256i found = _mm256_or_si256(_mm256_cmpeq_epi8(bytes, cr), _mm256_cmpeq_epi8(bytes, lf));
      return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(found))};
    };
    bits[w] = ends(low) | ends(high) << 32;
  }
}

}  // namespace zet
#else
namespace zet {

void FindLineEndsAvx2(const char* p, std::size_t windows, std::uint64_t* bits) { FindLineEndsPortable(p, windows, bits); }

}  // namespace zet
#endif
