#include "checklib/integer_syntax.h"

namespace {

int HexDigit(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(const unsigned char* token, std::size_t size) {
  std::size_t i = 0;
  bool negative = false;
  if (i < size && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
  }
  // The magnitude saturates just past the largest allowed value, so leading
  // zeros of any count never overflow and a long token stays out of range.
  std::uint64_t magnitude = 0;
  if (i < size && token[i] == '$') {
    ++i;
    if (i == size) return std::nullopt;
    for (; i < size; ++i) {
      const int digit = HexDigit(token[i]);
      if (digit < 0) return std::nullopt;
      magnitude = magnitude * 16 + static_cast<unsigned>(digit);
      if (magnitude > 0xFFFFFFFFu) magnitude = 0x100000000u;
    }
    if (magnitude > 0xFFFFFFFFu) return std::nullopt;
    // The 32 bits are two's complement; a minus negates them modulo 2^32.
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
  }
  if (i == size) return std::nullopt;
  for (; i < size; ++i) {
    if (token[i] < '0' || token[i] > '9') return std::nullopt;
    magnitude = magnitude * 10 + (token[i] - '0');
    if (magnitude > 2147483648u) magnitude = 2147483649u;
  }
  if (magnitude > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
  const std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
  return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

std::optional<std::int64_t> ParseInt64(const unsigned char* token, std::size_t size) {
  std::size_t i = 0;
  bool negative = false;
  if (i < size && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
  }
  constexpr std::uint64_t Top = std::uint64_t{1} << 63;
  std::uint64_t magnitude = 0;
  if (i < size && token[i] == '$') {
    ++i;
    if (i == size) return std::nullopt;
    // Leading zeros never overflow; a digit that would carry past 64 bits
    // refuses the token.
    for (; i < size; ++i) {
      const int digit = HexDigit(token[i]);
      if (digit < 0 || magnitude >> 60 != 0) return std::nullopt;
      magnitude = magnitude * 16 + static_cast<unsigned>(digit);
    }
    if (negative) magnitude = 0u - magnitude;
    return static_cast<std::int64_t>(magnitude);
  }
  if (i == size) return std::nullopt;
  bool over = false;
  for (; i < size; ++i) {
    if (token[i] < '0' || token[i] > '9') return std::nullopt;
    const unsigned digit = static_cast<unsigned>(token[i] - '0');
    // Saturates past 2^63, so that leading zeros and long tokens are safe.
    if (!over && magnitude > (Top - digit) / 10) over = true;
    if (!over) magnitude = magnitude * 10 + digit;
  }
  if (over || magnitude > (negative ? Top : Top - 1)) return std::nullopt;
  return static_cast<std::int64_t>(negative ? 0u - magnitude : magnitude);
}
