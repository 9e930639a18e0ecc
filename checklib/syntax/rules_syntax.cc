#include "checklib/syntax/rules_syntax.h"

#include <cstddef>

#include "checklib/real_syntax.h"
#include "checklib/syntax/integer_split.h"

namespace checklib {

namespace checklib_detail::rules {

namespace {
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
}  // namespace

// "+" or "-"? then digits.
bool IsDecimalInteger(std::string_view t) {
  const std::size_t sign = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (t.size() == sign) return false;
  for (std::size_t i = sign; i < t.size(); ++i) {
    if (!IsDigit(static_cast<unsigned char>(t[i]))) return false;
  }
  return true;
}

// The value of a decimal integer token (its grammar checked), false past
// [min, max], the type's range.
bool IntegerValue(std::string_view t, std::int64_t min, std::int64_t max, std::int64_t& value) {
  const std::uint64_t top = std::uint64_t{1} << 63;
  const auto parts =
      SplitInteger(reinterpret_cast<const unsigned char*>(t.data()), t.size(), 0, top);
  if (!parts || parts->Over) return false;
  const std::uint64_t limit = parts->Negative ? std::uint64_t{0} - static_cast<std::uint64_t>(min)
                                              : static_cast<std::uint64_t>(max);
  if (parts->Magnitude > limit) return false;
  value = parts->Negative ? static_cast<std::int64_t>(std::uint64_t{0} - parts->Magnitude)
                          : static_cast<std::int64_t>(parts->Magnitude);
  return true;
}

// "-"? then "0" or digits without a leading zero, then "." and digits or
// nothing; a value of zero takes no "-". The decimals are counted.
bool IsCanonicalDecimal(std::string_view t, bool canonical, int& decimals) {
  std::size_t i = !t.empty() && (t[0] == '-' || (!canonical && t[0] == '+')) ? 1 : 0;
  const std::size_t whole = i;
  while (i < t.size() && IsDigit(static_cast<unsigned char>(t[i]))) ++i;
  if (i == whole) return false;
  if (canonical && t[whole] == '0' && i > whole + 1) return false;
  decimals = 0;
  bool nonzero = false;
  for (std::size_t k = whole; k < i; ++k) nonzero |= t[k] != '0';
  if (i < t.size()) {
    if (t[i] != '.' || i + 1 == t.size()) return false;
    for (++i; i < t.size(); ++i, ++decimals) {
      if (!IsDigit(static_cast<unsigned char>(t[i]))) return false;
      nonzero |= t[i] != '0';
    }
  }
  return !(canonical && t[0] == '-' && !nonzero);
}

// A float in the one form a package's own file gives it: "-"? then "0" or
// digits with no leading zero, then "." and digits or nothing, then "e",
// "-"? and digits with no leading zero or nothing; no "+", no bare point, and
// a value of zero takes no "-".
bool IsCanonicalFloat(std::string_view t) {
  // Views cut by hand: substr's check of its place would tie a throw in.
  const std::size_t e = t.find('e');
  int decimals = 0;
  if (!IsCanonicalDecimal({t.data(), e == std::string_view::npos ? t.size() : e}, true, decimals)) {
    return false;
  }
  if (e == std::string_view::npos) return true;
  const std::string_view exponent(t.data() + e + 1, t.size() - e - 1);
  return IsCanonicalDecimal(exponent, true, decimals) && decimals == 0 &&
         exponent.find('.') == std::string_view::npos;
}

// Whether a decimal token has a digit other than 0 before its exponent.
bool HasNonzeroDigit(std::string_view t) {
  for (const char c : t) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

// A float of the format's grammar, as ParseReal reads it: a digit put on
// each side of a bare point.
std::optional<double> FloatOf(std::string_view t) {
  if (t.size() > MaxRealLength) return std::nullopt;
  static unsigned char spelled[MaxRealLength + 2];
  std::size_t n = 0, i = 0;
  if (t[0] == '+' || t[0] == '-') spelled[n++] = static_cast<unsigned char>(t[i++]);
  if (t[i] == '.') spelled[n++] = '0';
  for (; i < t.size(); ++i) {
    spelled[n++] = static_cast<unsigned char>(t[i]);
    if (t[i] == '.' && (i + 1 == t.size() || !IsDigit(static_cast<unsigned char>(t[i + 1])))) {
      spelled[n++] = '0';
    }
  }
  return ParseReal(spelled, n);
}

}  // namespace checklib_detail::rules

}  // namespace checklib
