#include "checklib/real_syntax.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace checklib {

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Far beyond any exponent a double can show, yet far from overflowing, and
// more than a token of MaxRealLength can move the order by.
constexpr long DecimalOrderLimit = 1000000;
static_assert(MaxRealLength < DecimalOrderLimit / 2);

}  // namespace

std::optional<double> ParseReal(const unsigned char* token, std::size_t size) {
  // Past the bound the decimal order below would no longer be exact.
  if (size == 0 || size > MaxRealLength) return std::nullopt;
  std::size_t i = 0;
  const bool negative = token[0] == '-';
  if (token[0] == '+' || token[0] == '-') ++i;
  // from_chars takes a minus sign but no plus.
  const std::size_t number = token[0] == '+' ? 1 : 0;

  // The decimal order of the first significant digit, to tell an underflow
  // from an overflow when from_chars reports either as out of range.
  long order = -1;
  bool significant = false;
  const std::size_t wholeStart = i;
  for (; i < size && IsDigit(token[i]); ++i) {
    if (significant) {
      if (order < DecimalOrderLimit) ++order;
    } else if (token[i] != '0') {
      significant = true;
      order = 0;
    }
  }
  if (i == wholeStart) return std::nullopt;
  if (i < size && token[i] == '.') {
    const std::size_t fractionStart = ++i;
    for (; i < size && IsDigit(token[i]); ++i) {
      if (significant) continue;
      if (token[i] != '0') {
        significant = true;
      } else if (order > -DecimalOrderLimit) {
        --order;
      }
    }
    if (i == fractionStart) return std::nullopt;
  }
  if (i < size && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < size && (token[i] == '+' || token[i] == '-')) negativeExponent = token[i++] == '-';
    const std::size_t exponentStart = i;
    long exponent = 0;
    for (; i < size && IsDigit(token[i]); ++i) {
      if (exponent < DecimalOrderLimit) exponent = exponent * 10 + (token[i] - '0');
    }
    if (i == exponentStart) return std::nullopt;
    order += negativeExponent ? -exponent : exponent;
  }
  if (i != size) return std::nullopt;

  const char* const first = reinterpret_cast<const char*>(token) + number;
  const char* const last = reinterpret_cast<const char*>(token) + size;
  double value = 0;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    if (order >= 0) return std::nullopt;
    return negative ? -0.0 : 0.0;
  }
  if (error != std::errc() || end != last) return std::nullopt;
#else
  // A standard library without from_chars for doubles (libc++ before 17):
  // strtod, correctly rounded as well, on the token checked above, in the C
  // locale's form that a program keeps unless it calls setlocale.
  char copy[MaxRealLength + 1];
  std::memcpy(copy, first, static_cast<std::size_t>(last - first));
  copy[last - first] = '\0';
  char* end = nullptr;
  errno = 0;
  value = std::strtod(copy, &end);
  if (end != copy + (last - first)) return std::nullopt;
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  if (errno == ERANGE && value == 0) return negative ? -0.0 : 0.0;
#endif
  return value;
}

}  // namespace checklib
