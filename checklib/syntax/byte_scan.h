// The library's SSE2 scans over bytes, in one place: 16 bytes at a time, a
// lane each, the lane set when the byte is in the scan's set. Without SSE2
// the callers take their bytes one at a time.
#ifndef CHECKLIB_SYNTAX_BYTE_SCAN_H_
#define CHECKLIB_SYNTAX_BYTE_SCAN_H_

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace checklib {

#if defined(__SSE2__)
namespace checklib_detail::scan {

inline __m128i Load(const unsigned char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// The lanes whose byte is in [low, low + width]: its distance above low,
// saturated past width, is 0.
inline __m128i InRange(__m128i bytes, __m128i low, __m128i width) {
  return _mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(bytes, low), width), _mm_setzero_si128());
}

// The first byte from p on whose lane in(at) leaves clear: 64 bytes a step
// while every lane is set, then 16. Stops short of end by up to 15 bytes
// when all are in the set, for the caller to take one at a time.
template <typename Lanes>
[[gnu::always_inline]] inline const unsigned char* SkipSet(const unsigned char* p,
                                                           const unsigned char* end, Lanes in) {
  while (end - p >= 64) {
    const __m128i all =
        _mm_and_si128(_mm_and_si128(in(p), in(p + 16)), _mm_and_si128(in(p + 32), in(p + 48)));
    if (_mm_movemask_epi8(all) != 0xFFFF) break;
    p += 64;
  }
  while (end - p >= 16) {
    const unsigned others = ~static_cast<unsigned>(_mm_movemask_epi8(in(p))) & 0xFFFFu;
    if (others != 0) return p + __builtin_ctz(others);
    p += 16;
  }
  return p;
}

}  // namespace checklib_detail::scan

#endif  // __SSE2__

}  // namespace checklib

#endif  // CHECKLIB_SYNTAX_BYTE_SCAN_H_
