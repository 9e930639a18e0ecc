// The fast paths of the integer syntax: the common plain decimal token read
// straight from a stream's buffer, one at a time or many on a line in bulk.
// Each accepts only what the integer syntax accepts and leaves everything
// else to the general path.
#ifndef CHECKLIB_PLAIN_DECIMAL_H_
#define CHECKLIB_PLAIN_DECIMAL_H_

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#if defined(__SSE2__)
#include <cpuid.h>
#include <immintrin.h>
#endif

#include "checklib/types.h"

namespace plain_decimal {

// Eight decimal digits, the first in the lowest byte, each as 0 to 9: the
// value they spell, by three multiplications instead of eight.
constexpr std::uint64_t EightDigits(std::uint64_t digits) {
  digits = digits * 10 + (digits >> 8);
  return (((digits & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
          (((digits >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
         32;
}

// TokenStops as one word, for the hot paths.
constexpr bool IsTokenStop(unsigned char c) {
  constexpr std::uint64_t Stops =
      (1ull << 0x09) | (1ull << 0x0A) | (1ull << 0x0D) | (1ull << EndMarker) | (1ull << 0x20);
  return c <= 0x20 && ((Stops >> c) & 1) != 0;
}

// The common token, whole in buffer from pos with sixteen bytes to spare
// before end: an optional sign, 1 to 10 decimal digits with a value in range,
// then a character of TokenStops. Returns the stop's index and sets value,
// or 0 for any other token, which the general path then reads.
inline std::uint32_t Parse(const unsigned char* buffer, std::uint32_t pos, std::uint32_t end,
                           std::int32_t& value) {
  const unsigned char* p = buffer + pos;
  const std::uint32_t negative = *p == '-';
  p += negative | (*p == '+');
  // Sixteen bytes past the sign are looked at; near the buffer's end the
  // general path reads the token.
  if (buffer + end - p < 16) return 0;
  std::uint64_t chunks[2];
  std::memcpy(chunks, p, sizeof chunks);
  if constexpr (std::endian::native == std::endian::big) {
    chunks[0] = __builtin_bswap64(chunks[0]);
    chunks[1] = __builtin_bswap64(chunks[1]);
  }
  // Each byte as its digit value; a byte is a digit when that is 0 to 9. A
  // carry out of a non-digit byte can spoil only the bytes after it.
  const std::uint64_t high = chunks[0] ^ 0x3030303030303030u;
  const std::uint64_t low = chunks[1] ^ 0x3030303030303030u;
  constexpr std::uint64_t Bias = 0x7676767676767676u, Tops = 0x8080808080808080u;
  const std::uint64_t highStops = ((high + Bias) | high) & Tops;
  const std::uint64_t lowStops = ((low + Bias) | low) & Tops;
  // Random numbers vary in sign and length, so nothing below branches on them.
  const int count = highStops != 0 ? std::countr_zero(highStops) >> 3
                                   : 8 + (std::countr_zero(lowStops | (1ull << 63)) >> 3);
  if (static_cast<unsigned>(count - 1) > 9 || !IsTokenStop(p[count])) return 0;
  const int highCount = count < 8 ? count : 8;
  const int lowCount = count - highCount;
  // Up to two digits after the first eight, picked by a mask: nothing, the
  // ninth digit, or the ninth times ten plus the tenth.
  static constexpr std::uint64_t LowMask[3] = {0, 0xFF, 0xFFFF};
  static constexpr std::uint64_t LowScale[3] = {0, 1, 10};
  static constexpr std::uint64_t HighScale[3] = {1, 10, 100};
  const std::uint64_t lowDigits = low & LowMask[lowCount];
  // Shifted up, the digits stand behind leading zeros.
  const std::uint64_t magnitude = EightDigits(high << (64 - 8 * highCount)) * HighScale[lowCount] +
                                  (lowDigits & 0xFF) * LowScale[lowCount] + (lowDigits >> 8);
  const std::uint64_t limit = 2147483647u + negative;
  if (magnitude > limit) return 0;
  value = static_cast<std::int32_t>((static_cast<std::uint32_t>(magnitude) ^ (0u - negative)) +
                                    negative);
  return static_cast<std::uint32_t>(p + count - buffer);
}

#if defined(__SSE2__)

// Bit i tells whether byte i of the 64 at p is a tab or space; Stops tells
// whether any byte there could end a line or a plain token otherwise: a
// control byte other than tab, or one from 0x80 up.
struct ByteClasses {
  std::uint64_t LineBlanks;
  bool Stops;
};

inline ByteClasses Classify64(const unsigned char* p) {
  const __m128i space = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t');
  const __m128i control = _mm_set1_epi8(0x20);
  ByteClasses classes = {0, false};
  __m128i stops = _mm_setzero_si128();
  for (int i = 0; i < 4; ++i) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    const __m128i tabs = _mm_cmpeq_epi8(v, tab);
    // Signed: the bytes from 0x80 up count as below 0x20.
    stops = _mm_or_si128(stops, _mm_andnot_si128(tabs, _mm_cmpgt_epi8(control, v)));
    const auto blanks =
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, space), tabs)));
    classes.LineBlanks |= std::uint64_t{blanks} << (16 * i);
  }
  classes.Stops = _mm_movemask_epi8(stops) != 0;
  return classes;
}

// For each digit count, the shuffle that moves that many digits to the
// right end of a vector.
struct RightAlignTable {
  alignas(16) unsigned char Shuffle[17][16];
};
constexpr RightAlignTable MakeRightAlignTable() {
  RightAlignTable table{};
  for (int count = 0; count <= 16; ++count) {
    for (int j = 0; j < 16; ++j) {
      // 0x80 makes the shuffle write a zero: the leading zeros.
      table.Shuffle[count][j] =
          static_cast<unsigned char>(j >= 16 - count ? j - (16 - count) : 0x80);
    }
  }
  return table;
}
inline constexpr RightAlignTable RightAlign = MakeRightAlignTable();

// Parse by SSSE3, for the bulk loop: the digits shifted to the right end of
// a vector, then multiplied and added pairwise up to two eight-digit halves.
// The loop has checked that its bytes hold no control byte but tab and none
// from 0x80 up, so a stop there is any byte up to the blank.
__attribute__((target("ssse3"))) inline std::uint32_t ParseSsse3(const unsigned char* buffer,
                                                                 std::uint32_t pos, std::uint32_t,
                                                                 std::int32_t& value) {
  const unsigned char* p = buffer + pos;
  const std::uint32_t negative = *p == '-';
  p += negative | (*p == '+');
  const __m128i digits =
      _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm_set1_epi8('0'));
  const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(digits, _mm_set1_epi8(9)), digits);
  const auto count = static_cast<std::size_t>(
      std::countr_zero(~static_cast<unsigned>(_mm_movemask_epi8(isDigit))));
  if (count - 1u > 9u || p[count] > ' ') return 0;
  const __m128i aligned = _mm_shuffle_epi8(
      digits, _mm_load_si128(reinterpret_cast<const __m128i*>(RightAlign.Shuffle[count])));
  const __m128i pairs = _mm_maddubs_epi16(aligned, _mm_set1_epi16(0x010A));  // d*10 + d
  const __m128i quads = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));   // p*100 + p
  const __m128i packed = _mm_packs_epi32(quads, quads);
  const __m128i halves = _mm_madd_epi16(packed, _mm_set1_epi32(0x00012710));  // q*10000 + q
  const auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(halves));
  const std::uint64_t magnitude = (both & 0xFFFFFFFFu) * 100000000u + (both >> 32);
  if (magnitude > 2147483647u + negative) return 0;
  value = static_cast<std::int32_t>((static_cast<std::uint32_t>(magnitude) ^ (0u - negative)) +
                                    negative);
  const auto stop = static_cast<std::uint32_t>(p + count - buffer);
  // A token is read from pos on, so this is never 0; the loop can then skip
  // its test for a refusal on this path.
  if (stop == 0) __builtin_unreachable();
  return stop;
}

// Which bulk loop runs: -1 until the processor is asked, then 2 for AVX2,
// 1 for SSSE3 and 0 for the portable parser. Tests and fuzzers set it to
// run each of them.
inline int BulkParser = -1;

// The fastest bulk loop this processor can run, asked of the processor only
// when it is first needed: the compiler's own detection would run at every
// start, with a dozen queries that each trap on a virtual machine.
inline int AskProcessorForBulkParser() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  const auto top = static_cast<unsigned>(__get_cpuid_max(0, nullptr));
  if (top < 1) return 0;
  __cpuid(1, a, b, c, d);
  const bool ssse3 = (c & bit_SSSE3) != 0;
  // AVX needs the system to save the vector registers too.
  bool avx = (c & bit_OSXSAVE) != 0 && (c & bit_AVX) != 0;
  if (avx) {
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    avx = (low & 6) == 6;
  }
  if (avx && top >= 7) {
    __cpuid_count(7, 0, a, b, c, d);
    if ((b & bit_AVX2) != 0 && (b & bit_BMI) != 0) return 2;
  }
  return ssse3 ? 1 : 0;
}

// The answer, asked once per process. A plain variable, not a local static,
// whose guard would bring the C++ runtime's start-up work into the program.
inline int KnownBestBulkParser = -1;
inline int BestBulkParser() {
  if (KnownBestBulkParser < 0) KnownBestBulkParser = AskProcessorForBulkParser();
  return KnownBestBulkParser;
}

inline int ChosenBulkParser() {
  if (BulkParser < 0) BulkParser = BestBulkParser();
  return BulkParser;
}

using PlainParser = std::uint32_t (*)(const unsigned char*, std::uint32_t, std::uint32_t,
                                      std::int32_t&);
using Classifier = ByteClasses (*)(const unsigned char*);

// The bulk loop over 64-byte blocks from block, which holds a blank: every
// token that starts in a block ends within the next, so both must be free of
// stops. Hands each number to sink; returns where the last one ended, or
// block when none was read.
template <PlainParser Parser, Classifier Classify, class Sink>
inline std::uint32_t BulkLoop(const unsigned char* buffer, std::uint32_t block, std::uint32_t end,
                              Sink& sink) {
  std::uint32_t lastStop = block;
  if (end - block < 128) return lastStop;
  ByteClasses current = Classify(buffer + block);
  std::uint64_t previousOthers = 0;
  while (end - block >= 128) {
    const ByteClasses next = Classify(buffer + block + 64);
    if (current.Stops || next.Stops) break;
    const std::uint64_t others = ~current.LineBlanks;
    for (std::uint64_t starts = others & ~((others << 1) | previousOthers); starts != 0;
         starts &= starts - 1) {
      std::int32_t value;
      const std::uint32_t stop =
          Parser(buffer, block + static_cast<std::uint32_t>(std::countr_zero(starts)), end, value);
      // The general path reads this token, from where the last one ended.
      if (stop == 0) return lastStop;
      sink(value);
      lastStop = stop;
    }
    previousOthers = others >> 63;
    current = next;
    block += 64;
  }
  return lastStop;
}

// BulkLoop; a sink that can be copied back runs on a copy, which the loop
// keeps in registers instead of reloading it through a reference each time.
template <PlainParser Parser, Classifier Classify = Classify64, class Sink>
inline std::uint32_t BulkRun(const unsigned char* buffer, std::uint32_t block, std::uint32_t end,
                             Sink& sink) {
  if constexpr (std::is_copy_assignable_v<Sink>) {
    Sink local = sink;
    const std::uint32_t stop = BulkLoop<Parser, Classify>(buffer, block, end, local);
    sink = local;
    return stop;
  } else {
    return BulkLoop<Parser, Classify>(buffer, block, end, sink);
  }
}

template <class Sink>
__attribute__((target("ssse3"), flatten)) std::uint32_t BulkRunSsse3(const unsigned char* buffer,
                                                                     std::uint32_t block,
                                                                     std::uint32_t end,
                                                                     Sink& sink) {
  return BulkRun<ParseSsse3>(buffer, block, end, sink);
}

// Classify64 in two 32-byte halves.
__attribute__((target("avx2"))) inline ByteClasses Classify64Avx2(const unsigned char* p) {
  const __m256i space = _mm256_set1_epi8(' '), tab = _mm256_set1_epi8('\t');
  const __m256i control = _mm256_set1_epi8(0x20);
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  const __m256i lowTabs = _mm256_cmpeq_epi8(low, tab), highTabs = _mm256_cmpeq_epi8(high, tab);
  // Signed: the bytes from 0x80 up count as below 0x20.
  const __m256i stops =
      _mm256_or_si256(_mm256_andnot_si256(lowTabs, _mm256_cmpgt_epi8(control, low)),
                      _mm256_andnot_si256(highTabs, _mm256_cmpgt_epi8(control, high)));
  const auto lowBlanks = static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(low, space), lowTabs)));
  const auto highBlanks = static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(high, space), highTabs)));
  return {lowBlanks | (std::uint64_t{highBlanks} << 32), _mm256_testz_si256(stops, stops) == 0};
}

// The SSSE3 parser, with blocks classified 32 bytes at a time.
template <class Sink>
__attribute__((target("avx2,bmi"), flatten)) std::uint32_t BulkRunAvx2(const unsigned char* buffer,
                                                                       std::uint32_t block,
                                                                       std::uint32_t end,
                                                                       Sink& sink) {
  return BulkRun<ParseSsse3, Classify64Avx2>(buffer, block, end, sink);
}

#endif  // __SSE2__

}  // namespace plain_decimal

#endif  // CHECKLIB_PLAIN_DECIMAL_H_
