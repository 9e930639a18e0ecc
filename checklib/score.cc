#include "checklib/char_set.h"
#include "checklib/compose.h"
#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/judge_arguments.h"
#include "checklib/messages.h"
#include "checklib/protocol.h"

void FinishScore(double score, const ShortString& message) {
  if (!(score >= 0 && score <= 1)) Finish(Fail, Compose(text::ScoreOutOfRange, score));
  if (score == 0) Finish(WrongAnswer, message);
  if (score == 1) Finish(Ok, message);
  // A judge that knows only whole verdicts must not give full points for it;
  // data left in the output is still the wrong format, as after an Ok.
  if (!ReporterInstalled()) {
    OutputFile.Skip(Blanks);
    if (!OutputFile.AtEnd()) Finish(ExtraData, message);
    Finish(WrongAnswer, Compose(text::PartialScore, score, ": ", message));
  }
  checklib_detail::Score = {true, score};
  Finish(Ok, message);
}

void FinishPass(const ShortString& message) {
  if (!checklib_detail::Passes.Spoken) Finish(Fail, text::OnePassOnly);
  checklib_detail::Passes.Requested = true;
  Finish(Ok, message);
}
