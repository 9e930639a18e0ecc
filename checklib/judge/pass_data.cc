// What the pass before kept, apart from the rest so that a checker that
// never reads it links none of it.
#include "checklib/judge_arguments.h"
#include "checklib/output_stream.h"
#include "checklib/text/form.h"
#include "checklib/text/on_use.h"
#include "checklib/verdict/judge_state.h"

namespace checklib {

namespace checklib_detail::pass_data {
// Constant-initialized: nothing of it is touched before the first call.
CHECKLIB_ON_USE InputStream Kept;
CHECKLIB_ON_USE bool Opened = false;
}  // namespace checklib_detail::pass_data

namespace {
// Its own text, so that a kept word holds beside the answer's.
unsigned char KeptText[MaxTextLength];
}  // namespace

InputStream& PassData() {
  InputStream& stream = checklib_detail::pass_data::Kept;
  unsigned char* const text = KeptText;
  bool& opened = checklib_detail::pass_data::Opened;
  if (!opened) {
    opened = true;
    stream.State.Text = text;
    void (*const open)(InputStream&) = checklib_detail::CurrentForm().OpenPassData;
    if (open != nullptr && PassNumber() > 1) {
      open(stream);
    } else {
      stream.State.Role = Answer;
      stream.State.CurrentChar = EndMarker;
    }
  }
  return stream;
}

}  // namespace checklib
