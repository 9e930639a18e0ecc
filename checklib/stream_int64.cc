// The stream's 64-bit integers, with bounds and in strict decimal.
#include <climits>

#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/integer_syntax.h"
#include "checklib/messages.h"
#include "numfmt/numfmt.h"

namespace {

// "-"? then digits with no leading zero, and not "-0": the one way to write
// each value.
bool IsStrictDecimal(const ShortString& token) {
  std::size_t i = token.Length > 0 && token.Data[0] == '-' ? 1 : 0;
  if (i == token.Length) return false;
  if (token.Data[i] == '0' && (token.Length > i + 1 || i == 1)) return false;
  for (; i < token.Length; ++i) {
    if (token.Data[i] < '0' || token.Data[i] > '9') return false;
  }
  return true;
}

}  // namespace

std::int64_t InputStream::ReadInt64() {
  if (State.Rules != nullptr) return State.Rules->Integer(*this, INT64_MIN, INT64_MAX, false);
  const ShortString token = ReadToken(Blanks, TokenStops);
  const auto value = ParseInt64(token.Data, token.Length);
  if (!value) Finish(WrongFormat, text::InsteadOf + token + text::Int64Expected);
  return *value;
}

std::int64_t InputStream::ReadInt64(std::int64_t min, std::int64_t max, const char* name) {
  const std::int64_t value = ReadInt64();
  if (value < min || value > max) {
    OutOfRange(name, FormatInt64(value, 0), FormatInt64(min, 0), FormatInt64(max, 0));
  }
  if (checklib_detail::Constraints != nullptr) {
    checklib_detail::Constraints->Integer(name, value, min, max);
  }
  return value;
}

std::int64_t InputStream::ReadStrictInt64(std::int64_t min, std::int64_t max, const char* name) {
  std::int64_t value;
  if (State.Rules != nullptr) {
    value = State.Rules->Integer(*this, INT64_MIN, INT64_MAX, true);
  } else {
    const ShortString token = ReadToken(Blanks, TokenStops);
    const auto parsed =
        IsStrictDecimal(token) ? ParseInt64(token.Data, token.Length) : std::nullopt;
    if (!parsed) Finish(WrongFormat, text::InsteadOf + token + text::DecimalExpected);
    value = *parsed;
  }
  if (value < min || value > max) {
    OutOfRange(name, FormatInt64(value, 0), FormatInt64(min, 0), FormatInt64(max, 0));
  }
  if (checklib_detail::Constraints != nullptr) {
    checklib_detail::Constraints->Integer(name, value, min, max);
  }
  return value;
}

std::int32_t InputStream::ReadStrictLong(std::int32_t min, std::int32_t max, const char* name) {
  return static_cast<std::int32_t>(ReadStrictInt64(min, max, name));
}
