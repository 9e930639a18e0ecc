// Numbers as text for messages: signed 32-bit integers with a width, a base
// and a fill character, 64-bit integers, and real numbers with a precision.
#ifndef NUMFMT_NUMFMT_H_
#define NUMFMT_NUMFMT_H_

#include <cstdint>

#include "checklib/short_string.h"

namespace checklib {

// Width 0 gives all digits and no fill; a width above the digit count pads
// with fill in front of the sign; a smaller width keeps only the lowest
// digits. Base 2 to 16 with upper-case digits (others are taken as 10). The
// text is cut at 255 bytes.
ShortString FormatNumber(std::int32_t value, std::int16_t width, std::int16_t base, char fill);

// FormatNumber in base 10 with blanks as fill.
ShortString FormatInt(std::int32_t value, std::int16_t width);

// A signed 64-bit integer in base 10, padded with blanks in front up to the
// width; a smaller width keeps all digits.
ShortString FormatInt64(std::int64_t value, std::int16_t width);

// Precision for FormatReal: the shortest text that reads back as the same
// double.
inline constexpr std::int16_t ShortestReal = -1;
// The most digits FormatReal writes after the point; more are taken as this.
inline constexpr std::int16_t MaxRealPrecision = 150;

// The value with precision digits after the point, correctly rounded; or,
// with ShortestReal, the fewest digits that read back as the same double, in
// plain notation for magnitudes from 1e-5 up to 1e16 ("1000000", "0.25") and
// in exponent notation beyond ("1e+16", "2.5e-07"). "-" before a negative
// value, "-0" for minus zero; an infinity is "inf" and a NaN "nan", each
// with "-" when its sign is set. The text is cut at 255 bytes.
ShortString FormatReal(double value, std::int16_t precision);

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::FormatInt;
using checklib::FormatInt64;
using checklib::FormatNumber;
using checklib::FormatReal;
using checklib::MaxRealPrecision;
using checklib::ShortestReal;

#endif  // NUMFMT_NUMFMT_H_
