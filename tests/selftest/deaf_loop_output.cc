// Planted fault: a loop that never ends when the team writes 0, in a
// validator that ignores the alarm a run's own clock would ring.
#include <csignal>

#include "checklib.h"

volatile std::int64_t Halvings;

void RunChecker() {
  std::signal(SIGALRM, SIG_IGN);
  const std::int64_t want = AnswerFile.ReadInt64(-1000000000000, 1000000000000, "sum");
  const std::int64_t got = OutputFile.ReadInt64(-1000000000000, 1000000000000, "sum");
  for (std::int64_t x = got; x % 2 == 0; x /= 2) Halvings = Halvings + 1;
  Expect(got == want, WrongAnswer, "the sum is ", want, ", not ", got);
  Finish(Ok, text::OkMessage);
}
