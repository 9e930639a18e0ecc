// Planted fault: the answer is read with bounds that the jury's own
// negative sum breaks, so the jury's answer is a judge error.
#include "checklib.h"

void RunChecker() {
  const std::int64_t want = AnswerFile.ReadInt64(0, 1000000000000, "sum");
  const std::int64_t got = OutputFile.ReadInt64(-1000000000000, 1000000000000, "sum");
  Expect(got == want, WrongAnswer, "the sum is ", want, ", not ", got);
  Finish(Ok, text::OkMessage);
}
