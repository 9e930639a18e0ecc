// Signed 32-bit integers as text with a width, a base and a fill character.
#ifndef NUMFMT_NUMFMT_H_
#define NUMFMT_NUMFMT_H_

#include <cstdint>

#include "checklib/short_string.h"

// Width 0 gives all digits and no fill; a width above the digit count pads
// with fill in front of the sign; a smaller width keeps only the lowest
// digits. Base 2 to 16 with upper-case digits (others are taken as 10). The
// text is cut at 255 bytes.
ShortString FormatNumber(std::int32_t value, std::int16_t width, std::int16_t base, char fill);

// FormatNumber in base 10 with blanks as fill.
ShortString FormatInt(std::int32_t value, std::int16_t width);

#endif  // NUMFMT_NUMFMT_H_
