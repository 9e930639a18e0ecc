// The package format's number grammar, as its default output validator
// reads tokens, for the Format rules and the judges' token comparison alike.
#ifndef CHECKLIB_SYNTAX_FORMAT_SYNTAX_H_
#define CHECKLIB_SYNTAX_FORMAT_SYNTAX_H_

#include <cstddef>
#include <string_view>

namespace checklib {

namespace checklib_detail {

inline bool IsFormatDigit(char c) { return c >= '0' && c <= '9'; }

// A float: an optional sign, digits with a point anywhere among or beside
// them (at least one digit: "1", "1.", ".5", "1.5"), then an optional
// exponent ("e" or "E", an optional sign, digits).
inline bool IsFormatFloat(std::string_view t) {
  std::size_t i = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
  std::size_t digits = 0;
  while (i < t.size() && IsFormatDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && IsFormatDigit(t[i]); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < t.size() && IsFormatDigit(t[i])) ++i;
    if (i == start) return false;
  }
  return i == t.size();
}

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_SYNTAX_FORMAT_SYNTAX_H_
