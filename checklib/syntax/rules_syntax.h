// The Exact and Format rules' grammars of a token, apart from the
// readers: which tokens are integers, decimals and floats in each, and their
// values.
#ifndef CHECKLIB_SYNTAX_RULES_SYNTAX_H_
#define CHECKLIB_SYNTAX_RULES_SYNTAX_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace checklib {

namespace checklib_detail::rules {

// "+" or "-"? then digits.
bool IsDecimalInteger(std::string_view t);

// The value of a decimal integer token (its grammar checked), false past
// [min, max], the type's range.
bool IntegerValue(std::string_view t, std::int64_t min, std::int64_t max, std::int64_t& value);

// "-"? then "0" or digits without a leading zero, then "." and digits or
// nothing; a value of zero takes no "-". The decimals are counted.
bool IsCanonicalDecimal(std::string_view t, bool canonical, int& decimals);

// A float in the one form a package's own file gives it: "-"? then "0" or
// digits with no leading zero, then "." and digits or nothing, then "e",
// "-"? and digits with no leading zero or nothing; no "+", no bare point, and
// a value of zero takes no "-".
bool IsCanonicalFloat(std::string_view t);

// Whether a decimal token has a digit other than 0 before its exponent.
bool HasNonzeroDigit(std::string_view t);

// A float of the format's grammar, as ParseReal reads it: a digit put on
// each side of a bare point.
std::optional<double> FloatOf(std::string_view t);

}  // namespace checklib_detail::rules

}  // namespace checklib

#endif  // CHECKLIB_SYNTAX_RULES_SYNTAX_H_
