// ReadLong with bounds.
#include <climits>

#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/read/exact_integer.h"
#include "checklib/text/form.h"
#include "numfmt/numfmt.h"

namespace checklib {

std::int32_t InputStream::ReadLong(std::int32_t min, std::int32_t max, ValueName name) {
  std::int64_t fast;
  // The common token of a package's own file, without a call to the rules.
  if (checklib_detail::BoundedFastInteger(State, min, max, name, fast))
    return static_cast<std::int32_t>(fast);
  const checklib_detail::Bounds bounds = {name, min, max};
  // Both ways read within 32 bits before the caller's range is looked at; the cast relies on the
  // rules keeping to the limits passed here.
  const std::int32_t value = State.Rules != nullptr
                                 ? static_cast<std::int32_t>(State.Rules->Integer(
                                       *this, INT32_MIN, INT32_MAX, false, &bounds))
                                 : ReadLong();
  // OutOfRange places its message at the token last read, so this check must come before anything
  // more is read. With 1..100, a 101 ends the run here and never reaches the hook below.
  if (value < min || value > max) {
    OutOfRange(name, FormatInt(value, 0), FormatInt(min, 0), FormatInt(max, 0));
  }
  if (checklib_detail::Hooks.Constraints != nullptr) {
    checklib_detail::Hooks.Constraints->Integer(State.Role, name.View(), value, min, max);
  }
  return value;
}

}  // namespace checklib
