// A validator's streams, apart from the start-up of the others, so that a
// checker links none of the rules they are read by.
#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/judge/start_up.h"
#include "checklib/messages.h"
#include "checklib/read/stream_control.h"
#include "platform/platform.h"

namespace checklib {

void checklib_detail::StreamAccess::OpenJudgedStreams(InputStream& judged, const char* input) {
  for (InputStream* stream : {&InputFile, &OutputFile, &AnswerFile}) {
    if (stream == &judged) continue;
    stream->State.Role = Input;
    stream->State.DataFile.IsOpen = false;
    stream->State.CurrentChar = EndMarker;
  }
  if (&judged != &InputFile) {
    checklib_detail::StreamControl::Open(InputFile, input, Input);
    if (!InputFile.State.DataFile.IsOpen) Finish(Fail, text::MissingFile + InputFile.FileName());
  }
  checklib_detail::StreamControl::Attach(judged, platform::StandardInput, "standard input", Output);
  judged.SetRules(ReadRules::Exact);
}

}  // namespace checklib
