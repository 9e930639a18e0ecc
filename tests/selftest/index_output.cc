// Planted fault: the team's value indexes a table unchecked.
#include "checklib.h"

// How far off each output was, around 8 for a right one.
std::int64_t Seen[16];

void RunChecker() {
  const std::int64_t want = AnswerFile.ReadInt64(-1000000000000, 1000000000000, "sum");
  const std::int64_t got = OutputFile.ReadInt64();
  ++Seen[got - want + 8];
  Expect(got == want, WrongAnswer, "the sum is ", want, ", not ", got);
  Finish(Ok, text::OkMessage);
}
