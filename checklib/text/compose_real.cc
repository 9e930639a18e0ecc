// Apart from the rest of Compose, so that a checker that writes no real
// links no real-number formatting.
#include "checklib/compose.h"
#include "numfmt/numfmt.h"

namespace checklib {

namespace checklib_detail {

void AppendReal(ShortString& message, double value) {
  const ShortString text = FormatReal(value, ShortestReal);
  if (text.Length <= ShortString::Capacity - message.Length) message.Append(text);
}

}  // namespace checklib_detail

}  // namespace checklib
