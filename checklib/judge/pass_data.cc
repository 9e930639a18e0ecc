// What the pass before kept, apart from the rest so that a checker that
// never reads it links none of it.
#include "checklib/judge/run_reset.h"
#include "checklib/judge_arguments.h"
#include "checklib/output_stream.h"
#include "checklib/text/form.h"
#include "checklib/text/on_use.h"

namespace {

// Constant-initialized: nothing of it is touched before the first call.
InputStream Kept;
// Its own text, so that a kept word holds beside the answer's.
unsigned char KeptText[MaxTextLength];
bool KeptOpened = false;

}  // namespace

// A harness's own: in the one-file header, no program holds it.
CHECKLIB_ON_USE void checklib_detail::ResetPassData() {
  ResetStream(Kept);
  KeptOpened = false;
}

InputStream& PassData() {
  InputStream& stream = Kept;
  unsigned char* const text = KeptText;
  bool& opened = KeptOpened;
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
