// Apart from the integers, so that a program that shows no real number links
// none of the real-number conversion. Built on the C library's correctly
// rounded printf and strtod, which every program links anyway, rather than
// on the C++ library's to_chars, whose tables would double a checker's size.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "numfmt/numfmt.h"

namespace checklib {

namespace {

// A decimal m * 10^e with m of Digits digits (no more than 17).
struct Decimal {
  std::uint64_t M;
  int E;
  int Digits;
};

int CountDigits(std::uint64_t m) {
  int digits = 1;
  while (m >= 10) m /= 10, ++digits;
  return digits;
}

// The decimal's value, read as strtod reads it: the nearest double.
double ValueOf(const Decimal& d) {
  char text[48];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(d.M), d.E);
  return std::strtod(text, nullptr);
}

// The fewest significant digits that read back as the value (finite, not
// zero, positive), and among those the nearest: printf's correctly rounded
// digits, or, where the value's neighbours lie nearer on one side (at a
// power of two), the decimal one step beside them.
Decimal Shortest(double value) {
  for (int precision = 0;; ++precision) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    // "d.ddde±x": the digits without the point, and the exponent.
    std::uint64_t m = 0;
    const char* p = text;
    for (; *p != 'e'; ++p) {
      if (*p != '.') m = m * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    const Decimal rounded = {m, std::atoi(p + 1) - precision, precision + 1};
    if (precision == 16 || ValueOf(rounded) == value) return rounded;
    Decimal best{};
    double bestDistance = INFINITY;
    for (const std::uint64_t step : {m - 1, m + 1}) {
      Decimal candidate = {step, rounded.E, CountDigits(step)};
      if (candidate.Digits > precision + 1) {
        candidate = {step / 10, rounded.E + 1, precision + 1};  // 99..9 + 1
      }
      if (ValueOf(candidate) != value) continue;
      const double distance =
          std::fabs(static_cast<double>(candidate.M) * std::pow(10.0, candidate.E) - value);
      if (distance < bestDistance) best = candidate, bestDistance = distance;
    }
    if (bestDistance != INFINITY) return best;
  }
}

// The decimal in plain notation: digits, with the point where the exponent
// puts it.
std::size_t Plain(const Decimal& d, char* out) {
  char digits[24];
  const int n = std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(d.M));
  std::size_t size = 0;
  const int point = n + d.E;  // digits before the point
  if (point <= 0) {
    out[size++] = '0';
    out[size++] = '.';
    for (int i = 0; i < -point; ++i) out[size++] = '0';
    std::memcpy(out + size, digits, static_cast<std::size_t>(n));
    size += static_cast<std::size_t>(n);
  } else if (point >= n) {
    std::memcpy(out + size, digits, static_cast<std::size_t>(n));
    size += static_cast<std::size_t>(n);
    for (int i = n; i < point; ++i) out[size++] = '0';
  } else {
    std::memcpy(out + size, digits, static_cast<std::size_t>(point));
    size += static_cast<std::size_t>(point);
    out[size++] = '.';
    std::memcpy(out + size, digits + point, static_cast<std::size_t>(n - point));
    size += static_cast<std::size_t>(n - point);
  }
  return size;
}

// The decimal in exponent notation as printf writes it: "d.ddde-07".
std::size_t Exponent(const Decimal& d, char* out) {
  char digits[24];
  const int n = std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(d.M));
  std::size_t size = 0;
  out[size++] = digits[0];
  if (n > 1) {
    out[size++] = '.';
    std::memcpy(out + size, digits + 1, static_cast<std::size_t>(n - 1));
    size += static_cast<std::size_t>(n - 1);
  }
  const int exponent = d.E + n - 1;
  return size +
         static_cast<std::size_t>(std::snprintf(out + size, 16, "e%c%02d", exponent < 0 ? '-' : '+',
                                                exponent < 0 ? -exponent : exponent));
}

}  // namespace

ShortString FormatReal(double value, std::int16_t precision) {
  // Room for the widest plain form: a sign, 309 digits, the point and 150.
  char text[512];
  std::size_t size = 0;
  if (precision >= 0 || !std::isfinite(value)) {
    const int digits = precision < 0                  ? 0
                       : precision < MaxRealPrecision ? precision
                                                      : MaxRealPrecision;
    size = static_cast<std::size_t>(std::snprintf(text, sizeof text, "%.*f", digits, value));
  } else {
    if (std::signbit(value)) text[size++] = '-';
    const double magnitude = std::fabs(value);
    if (magnitude == 0) {
      text[size++] = '0';
    } else {
      // Plain where a reader takes it in at a glance, as 1000000 rather than 1e+06.
      const Decimal d = Shortest(magnitude);
      size +=
          magnitude >= 1e-5 && magnitude < 1e16 ? Plain(d, text + size) : Exponent(d, text + size);
    }
  }
  ShortString out{};
  out.Append(reinterpret_cast<const unsigned char*>(text), size);
  return out;
}

}  // namespace checklib
