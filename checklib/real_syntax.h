// The real-number syntax: an optional sign, decimal digits, an optional
// fraction ("." and digits) and an optional exponent ("e" or "E", an optional
// sign and digits). No "inf", "nan", hexadecimal form, bare dot or digits
// missing on either side of the dot.
#ifndef CHECKLIB_REAL_SYNTAX_H_
#define CHECKLIB_REAL_SYNTAX_H_

#include <cstddef>
#include <optional>

namespace checklib {

// The longest token ParseReal reads; a longer one is refused.
inline constexpr std::size_t MaxRealLength = 100000;

// The token's value correctly rounded to a double, or nothing when the token
// is not a real number, is longer than MaxRealLength, or its magnitude is
// beyond the largest double. A value below the smallest double becomes 0
// with the token's sign.
std::optional<double> ParseReal(const unsigned char* token, std::size_t size);

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::MaxRealLength;
using checklib::ParseReal;

#endif  // CHECKLIB_REAL_SYNTAX_H_
