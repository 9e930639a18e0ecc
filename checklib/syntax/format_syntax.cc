/*
 * One left-to-right pass checks the token's form without computing a value, so no digit count or
 * exponent can overflow.
 */
#include "checklib/syntax/format_syntax.h"

#include <cstddef>

namespace checklib {

namespace checklib_detail {

bool IsFormatFloat(std::string_view t) {
  std::size_t i = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
  std::size_t digits = 0;
  while (i < t.size() && (t[i] >= '0' && t[i] <= '9')) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && (t[i] >= '0' && t[i] <= '9'); ++i) ++digits;
  }
  // Digits on both sides of the point share one count, so "-." and ".e5" fail here.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < t.size() && (t[i] >= '0' && t[i] <= '9')) ++i;
    if (i == start) return false;
  }
  // Leftover bytes refuse the token: "1.5x" stops at 3 of 4.
  return i == t.size();
}

}  // namespace checklib_detail

}  // namespace checklib
