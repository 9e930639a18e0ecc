// What the pass before kept, apart from the rest so that a checker that
// never reads it links none of it.
#include "checklib/judge_arguments.h"
#include "checklib/output_stream.h"
#include "checklib/verdict/judge_state.h"

InputStream& PassData() {
  // Constant-initialized: nothing of it is touched before the first call.
  static InputStream stream;
  // Its own text, so that a kept word holds beside the answer's.
  static unsigned char text[MaxTextLength];
  static bool opened = false;
  if (!opened) {
    opened = true;
    stream.State.Text = text;
    const checklib_detail::PassState& passes = checklib_detail::Passes;
    if (passes.OpenData != nullptr && PassNumber() > 1) {
      passes.OpenData(stream);
    } else {
      stream.State.Role = Answer;
      stream.State.CurrentChar = EndMarker;
    }
  }
  return stream;
}
