// ReadReal with bounds, apart from ReadReal so that a checker that reads
// reals without bounds links no real-number formatting.
#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/messages.h"
#include "checklib/real_syntax.h"
#include "checklib/syntax/exact_decimal.h"
#include "checklib/text/form.h"
#include "numfmt/numfmt.h"

namespace checklib {

namespace {

// The digits after the token's point, before any exponent.
int DecimalsOf(std::string_view token) {
  const std::size_t point = token.find('.');
  if (point == std::string_view::npos) return 0;
  const std::size_t exponent = token.find_first_of("eE", point);
  const std::size_t end = exponent == std::string_view::npos ? token.size() : exponent;
  return static_cast<int>(end - point - 1);
}

}  // namespace

double InputStream::ReadReal(double min, double max, ValueName name, int maxDecimals) {
  double value;
  std::string_view token;
  ShortString classic;
  if (State.Rules != nullptr) {
    value = State.Rules->Real(*this, &name);
    // The rules' token is the stream's text, just collected.
    token = {reinterpret_cast<const char*>(State.Text),
             static_cast<std::size_t>(State.DataFile.TokenEnd - State.DataFile.TokenStart)};
  } else {
    classic = ReadToken(Blanks, TokenStops);
    const auto parsed = ParseReal(classic.Data, classic.Length);
    if (!parsed) NotExpected(classic, text::RealExpected);
    value = *parsed;
    token = {classic.Chars(), classic.Length};
  }
  if (maxDecimals >= 0 && DecimalsOf(token) > maxDecimals) {
    FinishAt(checklib_detail::TokenPlace, WrongFormat,
             Compose("expected at most ", maxDecimals, " decimals, found ", QuoteText(token)));
  }
  return BoundedReal(value, min, max, name, token);
}

double InputStream::BoundedReal(double value, double min, double max, ValueName name,
                                std::string_view token) {
  bool within = value >= min && value <= max;
  // A text just past a bound can round onto it: its own digits decide.
  if (within && !token.empty() && (value == min || value == max)) {
    within = !(value == min && checklib_detail::CompareExactly(token, min) < 0) &&
             !(value == max && checklib_detail::CompareExactly(token, max) > 0);
  }
  if (!within) {
    // The text as it stands where the double would show the bound itself.
    OutOfRange(name,
               value == min || value == max ? Compose(token) : FormatReal(value, ShortestReal),
               FormatReal(min, ShortestReal), FormatReal(max, ShortestReal));
  }
  if (checklib_detail::Hooks.Constraints != nullptr) {
    checklib_detail::Hooks.Constraints->Real(State.Role, name.View(), value, min, max);
  }
  return value;
}

}  // namespace checklib
