// A sound validator that starts a process of its own in each run, which the
// run's end must take with it.
#include <cstdlib>

#include "checklib.h"

void RunChecker() {
  if (std::system("sleep 317 >/dev/null 2>&1 &") != 0) Finish(Fail, Compose("no shell"));
  const std::int64_t want = AnswerFile.ReadInt64(-1000000000000, 1000000000000, "sum");
  const std::int64_t got = OutputFile.ReadInt64(-1000000000000, 1000000000000, "sum");
  Expect(got == want, WrongAnswer, "the sum is ", want, ", not ", got);
  Finish(Ok, text::OkMessage);
}
