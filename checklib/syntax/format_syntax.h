// The package format's number grammar, as its default output validator
// reads tokens, for the Format rules and the judges' token comparison alike.
#ifndef CHECKLIB_SYNTAX_FORMAT_SYNTAX_H_
#define CHECKLIB_SYNTAX_FORMAT_SYNTAX_H_

#include <string_view>

namespace checklib {

namespace checklib_detail {

// A float: an optional sign, digits with a point anywhere among or beside
// them (at least one digit: "1", "1.", ".5", "1.5"), then an optional
// exponent ("e" or "E", an optional sign, digits).
bool IsFormatFloat(std::string_view t);

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_SYNTAX_FORMAT_SYNTAX_H_
