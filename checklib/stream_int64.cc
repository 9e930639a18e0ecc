// The stream's 64-bit integers, with bounds and in strict decimal.
#include <climits>

#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/integer_syntax.h"
#include "checklib/messages.h"
#include "checklib/plain_decimal.h"
#include "numfmt/numfmt.h"

namespace {

// "-"? then digits with no leading zero, and not "-0": the one way to write
// each value.
bool IsStrictDecimal(const ShortString& token) {
  std::size_t i = token.Length > 0 && token.Data[0] == '-' ? 1 : 0;
  // Refuses both an empty token and a lone "-".
  if (i == token.Length) return false;
  // "0" passes, while "007", "-0" and "-05" fail. The size of the number is not judged here;
  // ParseInt64 does that.
  if (token.Data[i] == '0' && (token.Length > i + 1 || i == 1)) return false;
  for (; i < token.Length; ++i) {
    if (token.Data[i] < '0' || token.Data[i] > '9') return false;
  }
  return true;
}

}  // namespace

namespace checklib_detail::int64_reads {

// The common token straight from the buffer, with the window to spare: a
// sign when sign allows one ("+" too when plus does), 1 to 19 digits, a
// stop of TokenStops after them, and with strict no leading zero and no
// "-0". Returns the stop's index, or 0 for any other token.
std::uint32_t Fast(const unsigned char* buffer, std::uint32_t pos, std::uint32_t end, bool strict,
                   std::int64_t& value) {
  const unsigned char* p = buffer + pos;
  const bool negative = *p == '-';
  p += negative || (!strict && *p == '+') ? 1 : 0;
  // Digits19 needs a full window of loaded bytes, so a token near the end of the buffered data
  // goes to the slower path even when it is well formed.
  if (buffer + end - p <= static_cast<std::ptrdiff_t>(plain_decimal::Digits19Window)) return 0;
  std::uint64_t magnitude = 0;
  const int count = plain_decimal::Digits19(p, magnitude);
  if (count == 0 || count > 19 || !plain_decimal::IsTokenStop(p[count])) return 0;
  // Without strict, "007" is taken here with the value 7.
  if (strict && p[0] == '0' && (count > 1 || negative)) return 0;
  if (!plain_decimal::SignedValue(negative, magnitude, value)) return 0;
  // At least one digit was passed, so the index is above pos and cannot be mistaken for the 0 that
  // means refusal.
  return static_cast<std::uint32_t>(p + count - buffer);
}

}  // namespace checklib_detail::int64_reads

// Tries Fast first and falls back to ReadToken and ParseInt64, which settle whatever Fast
// declined: other forms, tokens close to the buffer's end and faults. Fast moves nothing itself,
// so the fallback starts at the same token.
std::int64_t InputStream::ReadInt64() {
  if (State.Rules != nullptr) return State.Rules->Integer(*this, INT64_MIN, INT64_MAX, false);
  SeekEnd();
  std::int64_t fast;
  if (!AtEnd()) {
    const std::uint32_t stop = checklib_detail::int64_reads::Fast(
        State.DataFile.Buffer, State.DataFile.Pos, State.DataFile.End, false, fast);
    if (stop != 0) {
      // Pos and CurrentChar must move together: the stream now stands on the stop after the
      // digits, which is not consumed.
      State.DataFile.Pos = stop;
      State.CurrentChar = State.DataFile.Buffer[stop];
      return fast;
    }
  }
  const ShortString token = ReadToken(Blanks, TokenStops);
  const auto value = ParseInt64(token.Data, token.Length);
  if (!value) Finish(WrongFormat, text::InsteadOf + token + text::Int64Expected);
  return *value;
}

// Reads by the plain syntax first, so a malformed token is reported as such before the bounds
// matter. Constraints sees only values that passed them.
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
    // Asks for the full 64-bit range, so that the caller's bounds are tested below and a fault
    // there carries the name.
    value = State.Rules->Integer(*this, INT64_MIN, INT64_MAX, true);
  } else {
    SeekEnd();
    const std::uint32_t stop =
        AtEnd() ? 0
                : checklib_detail::int64_reads::Fast(State.DataFile.Buffer, State.DataFile.Pos,
                                                     State.DataFile.End, true, value);
    if (stop != 0) {
      State.DataFile.Pos = stop;
      State.CurrentChar = State.DataFile.Buffer[stop];
    } else {
      const ShortString token = ReadToken(Blanks, TokenStops);
      // The strict form is tested first because ParseInt64 also accepts hexadecimal tokens. A
      // strict token too large for 64 bits still yields nothing and gets the same message as a
      // malformed one.
      const auto parsed =
          IsStrictDecimal(token) ? ParseInt64(token.Data, token.Length) : std::nullopt;
      if (!parsed) Finish(WrongFormat, text::InsteadOf + token + text::DecimalExpected);
      value = *parsed;
    }
  }
  if (value < min || value > max) {
    OutOfRange(name, FormatInt64(value, 0), FormatInt64(min, 0), FormatInt64(max, 0));
  }
  if (checklib_detail::Constraints != nullptr) {
    checklib_detail::Constraints->Integer(name, value, min, max);
  }
  return value;
}

// Both bounds are 32-bit, so a value that passed them fits and the cast changes nothing.
std::int32_t InputStream::ReadStrictLong(std::int32_t min, std::int32_t max, const char* name) {
  return static_cast<std::int32_t>(ReadStrictInt64(min, max, name));
}
