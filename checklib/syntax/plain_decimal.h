// The fast paths of the integer syntax: the common plain decimal token read
// straight from a stream's buffer, one at a time or many on a line in bulk.
// Each accepts only what the integer syntax accepts and leaves everything
// else to the general path. Internal to the library: the vector loops and the
// processor query stay in its source file.
#ifndef CHECKLIB_SYNTAX_PLAIN_DECIMAL_H_
#define CHECKLIB_SYNTAX_PLAIN_DECIMAL_H_

#include <cstdint>
#include <cstring>

#include "checklib/types.h"

namespace checklib {

struct LongRun;

namespace plain_decimal {

// The index of the lowest set bit; bits is not 0.
constexpr int LowestBit(std::uint64_t bits) { return __builtin_ctzll(bits); }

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

// The bytes a Digits19 call looks at.
inline constexpr std::uint32_t Digits19Window = 24;

// The decimal digits that start at p, which has Digits19Window bytes to read:
// how many there are in a row (up to 24), and, when that is 1 to 19, their
// value, which 64 bits hold.
inline int Digits19(const unsigned char* p, std::uint64_t& magnitude) {
  // Each word loaded on its own: a wide copy read back in halves can stall.
  const auto word = [p](int at) {
    std::uint64_t w;
    std::memcpy(&w, p + at, sizeof w);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    w = __builtin_bswap64(w);
#endif
    return w ^ 0x3030303030303030u;
  };
  const auto stops = [](std::uint64_t digits) {
    return ((digits + 0x7676767676767676u) | digits) & 0x8080808080808080u;
  };
  static constexpr std::uint64_t Scale[9] = {1,      10,      100,      1000,     10000,
                                             100000, 1000000, 10000000, 100000000};
  // Shifted up, a part's digits stand behind leading zeros.
  const std::uint64_t first = word(0);
  if (const std::uint64_t s0 = stops(first); s0 != 0) {
    const int count = LowestBit(s0) >> 3;
    if (count != 0) magnitude = EightDigits(first << (64 - 8 * count));
    return count;
  }
  const std::uint64_t second = word(8);
  if (const std::uint64_t s1 = stops(second); s1 != 0) {
    const int rest = LowestBit(s1) >> 3;
    magnitude =
        EightDigits(first) * Scale[rest] + (rest != 0 ? EightDigits(second << (64 - 8 * rest)) : 0);
    return 8 + rest;
  }
  const std::uint64_t third = word(16);
  const int rest = LowestBit(stops(third) | (std::uint64_t{1} << 63)) >> 3;
  if (rest > 3) return 16 + rest;
  magnitude = (EightDigits(first) * Scale[8] + EightDigits(second)) * Scale[rest] +
              EightDigits((third << (63 - 8 * rest)) << 1);
  return 16 + rest;
}

// The signed value of a sign and a magnitude, false past the int64 range.
// Random numbers are as often negative as not, so the sign takes no branch.
inline bool SignedValue(bool negative, std::uint64_t magnitude, std::int64_t& value) {
  const std::uint64_t sign = negative ? 1 : 0;
  if (magnitude > (std::uint64_t{1} << 63) - 1 + sign) return false;
  value = static_cast<std::int64_t>((magnitude ^ (0 - sign)) + sign);
  return true;
}

// The 64-bit integer token that starts at p, with end the buffer's end: a
// "-" (and with plus a "+"), 1 to 19 digits, and when canonical no leading
// zero and no "-0". Returns where its digits end, the stop the caller
// judges, and sets value; null for any other token, or when the window
// does not fit before end, which the general path then reads.
inline const unsigned char* Int64Token(const unsigned char* p, const unsigned char* end,
                                       bool canonical, bool plus, std::int64_t& value) {
  const bool negative = *p == '-';
  p += negative || (plus && *p == '+') ? 1 : 0;
  if (end - p <= static_cast<std::ptrdiff_t>(Digits19Window)) return nullptr;
  std::uint64_t magnitude = 0;
  const int count = Digits19(p, magnitude);
  if (count == 0 || count > 19) return nullptr;
  if (canonical && p[0] == '0' && (count > 1 || negative)) return nullptr;
  if (!SignedValue(negative, magnitude, value)) return nullptr;
  return p + count;
}

// "-"? then digits with no leading zero, and not "-0": the one way to write
// each integer.
inline bool IsCanonicalInteger(const unsigned char* t, std::size_t size) {
  const std::size_t sign = size > 0 && t[0] == '-' ? 1 : 0;
  if (size == sign) return false;
  if (t[sign] == '0' && (size > sign + 1 || sign == 1)) return false;
  for (std::size_t i = sign; i < size; ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
  }
  return true;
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
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  chunks[0] = __builtin_bswap64(chunks[0]);
  chunks[1] = __builtin_bswap64(chunks[1]);
#endif
  // Each byte as its digit value; a byte is a digit when that is 0 to 9. A
  // carry out of a non-digit byte can spoil only the bytes after it.
  const std::uint64_t high = chunks[0] ^ 0x3030303030303030u;
  const std::uint64_t low = chunks[1] ^ 0x3030303030303030u;
  constexpr std::uint64_t Bias = 0x7676767676767676u, Tops = 0x8080808080808080u;
  const std::uint64_t highStops = ((high + Bias) | high) & Tops;
  const std::uint64_t lowStops = ((low + Bias) | low) & Tops;
  // Random numbers vary in sign and length, so nothing below branches on them.
  const int count =
      highStops != 0 ? LowestBit(highStops) >> 3 : 8 + (LowestBit(lowStops | (1ull << 63)) >> 3);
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

// Which bulk loop runs: -1 until the processor is asked, then 2 for AVX2,
// 1 for SSSE3 and 0 for the portable parser. Tests and fuzzers set it to run each of them.
extern int BulkParser;

// The fastest bulk loop this processor can run, asked of the processor only
// when it is first needed.
int BestBulkParser();

// Parse by SSSE3, as the bulk loop runs it: on bytes that hold no control
// byte but tab and none from 0x80 up. Only where BestBulkParser() >= 1.
std::uint32_t ParseSsse3(const unsigned char* buffer, std::uint32_t pos, std::uint32_t end,
                         std::int32_t& value);

// The bulk read over 64-byte blocks from block, which holds a blank, with the
// chosen loop: adds each number to run and returns where the last one ended,
// or block when none was read.
std::uint32_t BulkRead(const unsigned char* buffer, std::uint32_t block, std::uint32_t end,
                       LongRun& run);

}  // namespace plain_decimal

}  // namespace checklib

#endif  // CHECKLIB_SYNTAX_PLAIN_DECIMAL_H_
