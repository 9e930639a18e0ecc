// The stream's 64-bit integers, with bounds and in strict decimal.
#include <climits>

#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/integer_syntax.h"
#include "checklib/messages.h"
#include "checklib/read/exact_integer.h"
#include "checklib/syntax/plain_decimal.h"
#include "checklib/text/form.h"
#include "numfmt/numfmt.h"

namespace checklib {

namespace checklib_detail::int64_reads {

// The common token straight from the buffer (see Int64Token), a stop of
// TokenStops after it: with strict in its one form, without it with a "+"
// allowed. Returns the stop's index, or 0 for any other token.
std::uint32_t Fast(const unsigned char* buffer, std::uint32_t pos, std::uint32_t end, bool strict,
                   std::int64_t& value) {
  const unsigned char* const stop =
      plain_decimal::Int64Token(buffer + pos, buffer + end, strict, !strict, value);
  // The byte after the digits decides: in "12x" the stop would be the "x", no token stop, so the
  // caller gets 0 and reads the whole token the slow way, with the stream's position still
  // untouched.
  return stop != nullptr && plain_decimal::IsTokenStop(*stop)
             ? static_cast<std::uint32_t>(stop - buffer)
             : 0;
}

}  // namespace checklib_detail::int64_reads

// Rules, when the stream has them, do the whole read. Otherwise a plain token is taken straight
// from the buffer, and whatever Fast turns down goes through ReadToken and ParseInt64.
std::int64_t InputStream::ReadInt64() {
  if (State.Rules != nullptr) {
    return State.Rules->Integer(*this, INT64_MIN, INT64_MAX, false, nullptr);
  }
  SeekEnd();
  std::int64_t fast;
  if (!AtEnd()) {
    const std::uint32_t stop = checklib_detail::int64_reads::Fast(
        State.DataFile.Buffer, State.DataFile.Pos, State.DataFile.End, false, fast);
    if (stop != 0) {
      // Pos and CurrentChar move together, leaving the stream on the stop, itself unread. The
      // token's start is not recorded here: LastTokenStart finds it by walking back from Pos.
      State.DataFile.Pos = stop;
      State.CurrentChar = State.DataFile.Buffer[stop];
      return fast;
    }
  }
  const ShortString token = ReadToken(Blanks, TokenStops);
  const auto value = ParseInt64(token.Data, token.Length);
  // NotExpected has to end the run, as the next line dereferences the value.
  if (!value) NotExpected(token, text::Int64Expected);
  return *value;
}

std::int64_t InputStream::ReadInt64(std::int64_t min, std::int64_t max, ValueName name) {
  std::int64_t fast;
  // The common token of a package's own file, without a call to the rules.
  if (checklib_detail::BoundedFastInteger(State, min, max, name, fast)) return fast;
  const checklib_detail::Bounds bounds = {name, min, max};
  // The rules get the full 64-bit limits, with the caller's range only alongside in bounds, so the
  // comparison below still decides: with 1..10, an 11 read here goes to OutOfRange.
  const std::int64_t value = State.Rules != nullptr
                                 ? State.Rules->Integer(*this, INT64_MIN, INT64_MAX, false, &bounds)
                                 : ReadInt64();
  if (value < min || value > max) {
    OutOfRange(name, FormatInt64(value, 0), FormatInt64(min, 0), FormatInt64(max, 0));
  }
  // Reached only by a value within its bounds, so the hook is never told of one that failed.
  if (checklib_detail::Hooks.Constraints != nullptr) {
    checklib_detail::Hooks.Constraints->Integer(State.Role, name.View(), value, min, max);
  }
  return value;
}

std::int64_t InputStream::ReadStrictInt64(std::int64_t min, std::int64_t max, ValueName name) {
  std::int64_t value;
  if (State.Rules != nullptr) {
    const checklib_detail::Bounds bounds = {name, min, max};
    value = State.Rules->Integer(*this, INT64_MIN, INT64_MAX, true, &bounds);
  } else {
    SeekEnd();
    // At the end of the stream the 0 sends the read to ReadToken, whose token then fails or passes
    // like any other.
    const std::uint32_t stop =
        AtEnd() ? 0
                : checklib_detail::int64_reads::Fast(State.DataFile.Buffer, State.DataFile.Pos,
                                                     State.DataFile.End, true, value);
    if (stop != 0) {
      State.DataFile.Pos = stop;
      State.CurrentChar = State.DataFile.Buffer[stop];
    } else {
      const ShortString token = ReadToken(Blanks, TokenStops);
      // The form is checked before the value. A token in canonical form that ParseInt64 cannot
      // hold ends with the same message as a malformed one.
      const auto parsed = plain_decimal::IsCanonicalInteger(token.Data, token.Length)
                              ? ParseInt64(token.Data, token.Length)
                              : std::nullopt;
      if (!parsed) NotExpected(token, text::DecimalExpected);
      value = *parsed;
    }
  }
  if (value < min || value > max) {
    OutOfRange(name, FormatInt64(value, 0), FormatInt64(min, 0), FormatInt64(max, 0));
  }
  if (checklib_detail::Hooks.Constraints != nullptr) {
    checklib_detail::Hooks.Constraints->Integer(State.Role, name.View(), value, min, max);
  }
  return value;
}

// The cast loses nothing, since the 64-bit read returns only values within two 32-bit bounds:
// 3000000000 is reported as out of range, not wrapped.
std::int32_t InputStream::ReadStrictLong(std::int32_t min, std::int32_t max, ValueName name) {
  return static_cast<std::int32_t>(ReadStrictInt64(min, max, name));
}

// Does not compare the value with the bounds: they are only handed to the rules, and a stream
// without rules ignores them. The range check is left to the caller.
std::int64_t checklib_detail::StreamAccess::BoundedInteger(InputStream& stream,
                                                           const Bounds& bounds, bool wide) {
  if (stream.State.Rules != nullptr) {
    return wide ? stream.State.Rules->Integer(stream, INT64_MIN, INT64_MAX, false, &bounds)
                : stream.State.Rules->Integer(stream, INT32_MIN, INT32_MAX, false, &bounds);
  }
  return wide ? stream.ReadInt64() : stream.ReadLong();
}

}  // namespace checklib
