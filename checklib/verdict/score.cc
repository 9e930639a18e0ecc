#include <limits>

#include "checklib/compose.h"
#include "checklib/finish.h"
#include "checklib/judge_arguments.h"
#include "checklib/messages.h"
#include "checklib/text/form.h"
#include "checklib/verdict/judge_state.h"

namespace checklib {

void FinishScore(double score, const ShortString& message) {
  if (!(score >= 0 && score <= 1)) Finish(Fail, Compose(text::ScoreOutOfRange, score));
  if (score == 0) Finish(WrongAnswer, message);
  if (score == 1) Finish(Ok, message);
  // Finish settles it, as an Ok with data left or a partial verdict.
  checklib_detail::Score = {true, score, Compose(text::PartialScore, score), false, 0};
  Finish(Ok, message);
}

void FinishPoints(double points, double maximum, const ShortString& message) {
  // maximum - maximum is NaN for an infinity, and a NaN fails every test.
  if (!(maximum > 0 && maximum - maximum == 0 && points >= 0 && points <= maximum)) {
    Finish(Fail, Compose(text::PointsOutOfRange, points, text::PointsOf, maximum));
  }
  if (points == 0) Finish(WrongAnswer, message);
  // All the points are a whole Ok, which still tells them. The name says
  // the points beside the share, which alone would read as points.
  // Points above 0 earn a share above 0 in every form, however far below
  // the maximum: one that underflows is the least positive double.
  double share = points / maximum;
  if (share == 0) share = std::numeric_limits<double>::denorm_min();
  checklib_detail::Score = {share < 1, share,
                            Compose(text::PartialScore, share, text::PointsOpen, points,
                                    text::PointsOf, maximum, text::PointsClose),
                            true, points};
  Finish(Ok, message);
}

// Beside FinishPass, its one reader: a program of one pass links neither.
void SetPassLimit(int passes) {
  if (passes < 1) Finish(Fail, Compose(text::BadPassLimit, passes));
  checklib_detail::Passes.Limit = passes;
}

void FinishPass(const ShortString& message) {
  checklib_detail::PassState& passes = checklib_detail::Passes;
  if (checklib_detail::CurrentForm().ReadPass == nullptr) Finish(Fail, text::OnePassOnly);
  if (passes.Limit > 0 && PassNumber() >= passes.Limit) {
    Finish(Fail, Compose(text::PassPastLimit, PassNumber() + 1, text::PassLimitOf, passes.Limit));
  }
  passes.Requested = true;
  Finish(Ok, message);
}

}  // namespace checklib
