// The Exact rules' common integer read straight from a stream's buffer,
// for the rules and for the bounded readers, which try it before they call
// the rules. Internal to the library.
#ifndef CHECKLIB_READ_EXACT_INTEGER_H_
#define CHECKLIB_READ_EXACT_INTEGER_H_

#include <cstdint>

#include "checklib/input_stream.h"
#include "checklib/syntax/plain_decimal.h"
#include "checklib/text/form.h"

namespace checklib {

namespace checklib_detail {

// The token at the reading's place in its one form, a space or a line end
// after it, and within [min, max]: the state moves past it, the token's
// place kept for its messages, and the value is set. False for any other
// token, which the rules then read and name.
inline bool ExactFastInteger(StreamState& state, std::int64_t min, std::int64_t max,
                             std::int64_t& value) {
  StreamFile& f = state.DataFile;
  std::int64_t read = 0;
  const unsigned char* const stop =
      plain_decimal::Int64Token(f.Buffer + f.Pos, f.Buffer + f.End, true, false, read);
  if (stop == nullptr || (*stop != ' ' && *stop != '\n') || read < min || read > max) return false;
  value = read;
  state.Place = f.Offset + f.Pos;
  f.Pos = static_cast<std::uint32_t>(stop - f.Buffer);
  state.CurrentChar = *stop;
  return true;
}

// ExactFastInteger for a bounded reader under Exact rules, the value
// recorded when constraints are: false when the stream is read otherwise or
// the token is not the common one.
inline bool BoundedFastInteger(StreamState& state, std::int64_t min, std::int64_t max,
                               ValueName name, std::int64_t& value) {
  if (state.Rules == nullptr || state.Rules->Rules != ReadRules::Exact ||
      state.CurrentChar == EndMarker || !ExactFastInteger(state, min, max, value)) {
    return false;
  }
  if (Hooks.Constraints != nullptr) {
    Hooks.Constraints->Integer(state.Role, name.View(), value, min, max);
  }
  return true;
}

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_READ_EXACT_INTEGER_H_
