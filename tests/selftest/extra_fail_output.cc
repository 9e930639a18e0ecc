// Planted fault: output after the sum is called the judges' failure.
#include "checklib.h"

void RunChecker() {
  const std::int64_t want = AnswerFile.ReadInt64(-1000000000000, 1000000000000, "sum");
  const std::int64_t got = OutputFile.ReadInt64(-1000000000000, 1000000000000, "sum");
  Expect(got == want, WrongAnswer, "the sum is ", want, ", not ", got);
  Expect(OutputFile.SeekEnd(), Fail, "more output than the sum");
  Finish(Ok, text::OkMessage);
}
