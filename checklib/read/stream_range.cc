// What every bounded read ends the run with, in a file of its own: each
// bounded read is in its own file too, so that a program links only those it
// calls.
#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/messages.h"

namespace checklib {

// Null but while a validator records its values for a constraints file.
const checklib_detail::ConstraintRecorder* checklib_detail::Constraints = nullptr;

void InputStream::OutOfRange(ValueName name, const ShortString& value, const ShortString& min,
                             const ShortString& max) {
  FinishAt(checklib_detail::TokenPlace, WrongAnswer,
           Compose(name, text::Equals, value, text::IsOutOf, min, text::ListSeparator, max,
                   text::CloseBracket));
}

}  // namespace checklib
