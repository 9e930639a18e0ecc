// The stream's real-number reads, apart from the rest of the stream so that
// a checker that reads no real links no real-number code.
#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/messages.h"
#include "checklib/real_syntax.h"

namespace checklib {

double InputStream::ReadReal() {
  if (State.Rules != nullptr) return State.Rules->Real(*this, nullptr);
  const ShortString token = ReadToken(Blanks, TokenStops);
  const auto value = ParseReal(token.Data, token.Length);
  if (!value) NotExpected(token, text::RealExpected);
  return *value;
}

}  // namespace checklib
