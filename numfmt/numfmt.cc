#include "numfmt/numfmt.h"

#include <charconv>
#include <cmath>

namespace {

constexpr char DigitChars[] = "0123456789ABCDEF";

}  // namespace

ShortString FormatNumber(std::int32_t value, std::int16_t width, std::int16_t base, char fill) {
  // Outside 2 to 16 a base would divide by zero or never end.
  const unsigned radix = base >= 2 && base <= 16 ? static_cast<unsigned>(base) : 10;
  const bool negative = value < 0;
  // The magnitude is taken as unsigned, so -2147483648 has one too.
  std::uint32_t magnitude =
      negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);

  // Digits come out lowest first; the counter stops them at the width.
  char digits[32];
  int digitCount = 0;
  int counter = width;
  do {
    digits[digitCount++] = DigitChars[magnitude % radix];
    magnitude /= radix;
    --counter;
  } while (magnitude != 0 && counter != 0);

  // Putting characters in front and keeping the first 255 each time leaves
  // the first 255 characters of the whole padded text.
  ShortString text{};
  for (int fillCount = counter - (negative ? 1 : 0);
       fillCount > 0 && text.Length < ShortString::Capacity; --fillCount) {
    text.Append(static_cast<unsigned char>(fill));
  }
  if (negative) text.Append('-');
  while (digitCount > 0) text.Append(static_cast<unsigned char>(digits[--digitCount]));
  return text;
}

ShortString FormatInt(std::int32_t value, std::int16_t width) {
  return FormatNumber(value, width, 10, ' ');
}

ShortString FormatReal(double value, std::int16_t precision) {
  // Room for the widest plain form: a sign, 309 digits, the point and 150.
  char text[512];
  char* const end = text + sizeof text;
  std::to_chars_result written;
  if (precision >= 0) {
    written = std::to_chars(text, end, value, std::chars_format::fixed,
                            precision < MaxRealPrecision ? precision : MaxRealPrecision);
  } else {
    // Plain where a reader takes it in at a glance, as 1000000 rather than 1e+06.
    const double magnitude = std::fabs(value);
    const bool plain = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e16);
    written = std::to_chars(text, end, value,
                            plain ? std::chars_format::fixed : std::chars_format::scientific);
  }
  ShortString out{};
  out.Append(reinterpret_cast<const unsigned char*>(text),
             static_cast<std::size_t>(written.ptr - text));
  return out;
}
