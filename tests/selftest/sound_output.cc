// The sum of n integers, judged soundly: the self-test finds nothing.
#include "checklib.h"

constexpr std::int64_t Most = 1000000000000;

void RunChecker() {
  const std::int64_t want = AnswerFile.ReadInt64(-Most, Most, "sum");
  const std::int64_t got = OutputFile.ReadInt64(-Most, Most, "sum");
  Expect(got == want, WrongAnswer, "the sum is ", want, ", not ", got);
  Finish(Ok, text::OkMessage);
}
