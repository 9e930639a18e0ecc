// A decimal token against a double, exactly: for a value that rounds onto a
// bound, whether its text stands past it. Internal to the library.
#ifndef CHECKLIB_SYNTAX_EXACT_DECIMAL_H_
#define CHECKLIB_SYNTAX_EXACT_DECIMAL_H_

#include <string_view>

namespace checklib {

namespace checklib_detail {

// The sign of the token's exact value less the bound's: -1, 0 or 1. The
// token is a real of the format's grammar (an exponent, a sign, a bare point
// allowed) of at most MaxRealLength bytes; the bound is finite.
int CompareExactly(std::string_view token, double bound);

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_SYNTAX_EXACT_DECIMAL_H_
