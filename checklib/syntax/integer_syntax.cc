/*
 * Reads a decimal or "$"-prefixed hexadecimal token in one pass that separates syntax from range:
 * the splitter rejects malformed text and flags excess magnitude, and the 32-bit parser then
 * applies the sign and its own bounds.
 */
#include "checklib/integer_syntax.h"

#include "checklib/syntax/integer_split.h"

namespace checklib {

namespace {

int HexDigit(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

namespace checklib_detail {

std::optional<IntegerToken> SplitInteger(const unsigned char* token, std::size_t size,
                                         std::uint64_t hexLimit, std::uint64_t decimalLimit) {
  IntegerToken parts = {false, false, false, 0};
  std::size_t i = 0;
  if (i < size && (token[i] == '+' || token[i] == '-')) {
    parts.Negative = token[i] == '-';
    ++i;
  }
  if (i < size && token[i] == '$') {
    parts.Hex = true;
    ++i;
  }
  // Empty input, a lone sign, "$" and "-$" all end here, since no digit is left.
  if (i == size) return std::nullopt;
  const unsigned base = parts.Hex ? 16 : 10;
  const std::uint64_t limit = parts.Hex ? hexLimit : decimalLimit;
  for (; i < size; ++i) {
    const int digit =
        parts.Hex ? HexDigit(token[i]) : (token[i] >= '0' && token[i] <= '9' ? token[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    const auto d = static_cast<unsigned>(digit);
    // Dividing the limit avoids overflow in the test itself; limit must be at least d, or the
    // subtraction wraps. With limit 2147483648 and magnitude 214748364, an 8 still fits but a 9
    // sets Over. Later characters are still checked as digits.
    if (parts.Magnitude > (limit - d) / base) parts.Over = true;
    if (!parts.Over) parts.Magnitude = parts.Magnitude * base + d;
  }
  return parts;
}

}  // namespace checklib_detail

std::optional<std::int32_t> ParseInteger(const unsigned char* token, std::size_t size) {
  // The decimal limit is 2^31, so that "-2147483648" gets through; the same magnitude without a
  // minus is refused below.
  const auto parts = checklib_detail::SplitInteger(token, size, 0xFFFFFFFFu, 2147483648u);
  if (!parts || parts->Over) return std::nullopt;
  const auto bits = static_cast<std::uint32_t>(parts->Magnitude);
  // Hexadecimal is 32 bits of two's complement, and a minus negates them
  // modulo 2^32; decimal must lie within the int32 range.
  if (!parts->Hex && parts->Magnitude > (parts->Negative ? 2147483648u : 2147483647u)) {
    return std::nullopt;
  }
  // Negating unsigned avoids signed overflow: "-$FFFFFFFF" gives 1.
  return static_cast<std::int32_t>(parts->Negative ? 0u - bits : bits);
}

}  // namespace checklib
