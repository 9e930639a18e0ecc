// Apart from the integers, so that a program that shows no real number links
// none of the real-number conversion or its tables.
#include <charconv>
#include <cmath>

#include "numfmt/numfmt.h"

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
