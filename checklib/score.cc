#include "checklib/compose.h"
#include "checklib/finish.h"
#include "checklib/judge_arguments.h"
#include "checklib/messages.h"

void FinishScore(double score, const ShortString& message) {
  if (!(score >= 0 && score <= 1)) Finish(Fail, Compose(text::ScoreOutOfRange, score));
  if (score == 0) Finish(WrongAnswer, message);
  if (score == 1) Finish(Ok, message);
  // Finish settles it, as an Ok with data left or a partial verdict.
  checklib_detail::Score = {true, score, Compose(text::PartialScore, score)};
  Finish(Ok, message);
}

void FinishPass(const ShortString& message) {
  if (!checklib_detail::Passes.Spoken) Finish(Fail, text::OnePassOnly);
  checklib_detail::Passes.Requested = true;
  Finish(Ok, message);
}
