// Exact comparison of a decimal text with a double, apart from the rest so
// that only a program with bounded reals links it.
#include "checklib/syntax/exact_decimal.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "checklib/real_syntax.h"

namespace checklib {

// The sign of the token's exact decimal value less the double's exact
// value, both finite: for a value that rounds onto a bound, whether the
// text itself stands past it.
int checklib_detail::CompareExactly(std::string_view t, double bound) {
  // The token as digits and the power of ten of the last one.
  const bool negative = !t.empty() && t[0] == '-';
  std::string_view digitsAt = t;
  long exponent = 0;
  const std::size_t e = t.find_first_of("eE");
  if (e != std::string_view::npos) {
    std::size_t i = e + 1;
    const bool down = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    for (; i < t.size(); ++i) {
      if (exponent < 100000) exponent = exponent * 10 + (t[i] - '0');
    }
    if (down) exponent = -exponent;
    digitsAt = std::string_view(t.data(), e);
  }
  static unsigned char text[MaxRealLength + 1];
  if (t.size() > MaxRealLength) return 0;
  std::size_t n = 0;
  bool point = false;
  for (const char c : digitsAt) {
    if (c == '.') {
      point = true;
    } else if ((c >= '0' && c <= '9')) {
      if (n == 0 && c == '0') {
        if (point) --exponent;
        continue;
      }
      text[n++] = static_cast<unsigned char>(c - '0');
      if (point) --exponent;
    }
  }
  while (n > 0 && text[n - 1] == 0) {
    --n;
    ++exponent;
  }
  // The bound as m * 2^k, then as digits times a power of ten: m * 2^k
  // for k >= 0, m * 5^-k over 10^-k below.
  const bool boundNegative = bound < 0;
  const double magnitude = boundNegative ? -bound : bound;
  static unsigned char exact[800];  // lowest digit first, at most 767
  std::size_t size = 0;
  long exactExponent = 0;
  if (magnitude != 0) {
    int k = 0;
    const double fraction = std::frexp(magnitude, &k);
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    k -= 53;
    // An odd m, so that -k is at most 1074 and the digits at most 767.
    while ((m & 1) == 0 && k < 0) {
      m >>= 1;
      ++k;
    }
    for (; m != 0; m /= 10) exact[size++] = static_cast<unsigned char>(m % 10);
    const unsigned factor = k >= 0 ? 2 : 5;
    for (int step = 0; step < (k >= 0 ? k : -k); ++step) {
      unsigned carry = 0;
      for (std::size_t d = 0; d < size; ++d) {
        const unsigned product = exact[d] * factor + carry;
        exact[d] = static_cast<unsigned char>(product % 10);
        carry = product / 10;
      }
      for (; carry != 0; carry /= 10) exact[size++] = static_cast<unsigned char>(carry % 10);
    }
    exactExponent = k >= 0 ? 0 : k;
    std::size_t low = 0;
    while (exact[low] == 0) ++low;
    exactExponent += static_cast<long>(low);
    for (std::size_t d = low; d < size; ++d) exact[d - low] = exact[d];
    size -= low;
  }
  // Signs first; then the magnitudes, by their orders, then digit by digit.
  const int tokenSign = n == 0 ? 0 : negative ? -1 : 1;
  const int boundSign = size == 0 ? 0 : boundNegative ? -1 : 1;
  if (tokenSign != boundSign) return tokenSign < boundSign ? -1 : 1;
  if (tokenSign == 0) return 0;
  int order = 0;
  const long tokenTop = exponent + static_cast<long>(n);
  const long boundTop = exactExponent + static_cast<long>(size);
  if (tokenTop != boundTop) {
    order = tokenTop < boundTop ? -1 : 1;
  } else {
    for (std::size_t i = 0; order == 0 && (i < n || i < size); ++i) {
      const int a = i < n ? text[i] : 0, b = i < size ? exact[size - 1 - i] : 0;
      order = a < b ? -1 : a > b ? 1 : 0;
    }
  }
  return tokenSign * order;
}

}  // namespace checklib
