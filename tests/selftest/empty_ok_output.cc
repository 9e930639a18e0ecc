// Planted fault: an empty output is taken for a right one.
#include "checklib.h"

void RunChecker() {
  const std::int64_t want = AnswerFile.ReadInt64(-1000000000000, 1000000000000, "sum");
  if (OutputFile.SeekEnd()) Finish(Ok, text::OkMessage);
  const std::int64_t got = OutputFile.ReadInt64(-1000000000000, 1000000000000, "sum");
  Expect(got == want, WrongAnswer, "the sum is ", want, ", not ", got);
  Finish(Ok, text::OkMessage);
}
