// Built with the processor's 64-byte compares enabled (this file alone), and
// called only where the processor has them. It uses nothing but intrinsics,
// so no code of another file is built here with those instructions. A build
// for another processor gets the 32-byte form under this name.
#include "platform/line_ends.h"

#if defined(ZET_LINE_ENDS_AVX512)
#include <immintrin.h>

namespace zet {

void FindLineEndsAvx512(const char* p, std::size_t windows, std::uint64_t* bits) {
  const __m512i cr = _mm512_set1_epi8('\r'), lf = _mm512_set1_epi8('\n');
  for (std::size_t w = 0; w < windows; ++w, p += 64) {
    __m512i bytes = _mm512_loadu_si512(p);
    bits[w] = _cvtmask64_u64(_kor_mask64(_mm512_cmpeq_epi8_mask(bytes, cr), _mm512_cmpeq_epi8_mask(bytes, lf)));
  }
}

}  // namespace zet
#else
namespace zet {

void FindLineEndsAvx512(const char* p, std::size_t windows, std::uint64_t* bits) { FindLineEndsAvx2(p, windows, bits); }

}  // namespace zet
#endif
