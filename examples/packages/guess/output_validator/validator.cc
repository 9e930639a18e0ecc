// An interactive problem: guess the number. The input holds n and the hidden
// x, 1 <= x <= n <= 10^9. The interactor tells the submission n; the
// submission asks "? y" and hears "<" (x is smaller), ">" (larger) or "=",
// at most 30 times, and ends with "! x". The answer file is empty and not
// read: the judges want an interactive problem's data in the input, and a
// CMS manager gets no answer.
#include "checklib.h"

namespace {

constexpr std::int32_t MaxN = 1000000000;
constexpr int MaxQuestions = 30;

}  // namespace

void RunChecker() {
  const std::int32_t n = InputFile.ReadLong(1, MaxN, "n");
  const std::int32_t x = InputFile.ReadLong(1, n, "x");

  ContestantInput.Write(n, '\n');
  for (int questions = 0;;) {
    const std::size_t kind = OutputFile.ReadOneOf({"?", "!"});
    const std::int32_t y = OutputFile.ReadStrictLong(1, n, "y");
    if (kind == 1) {
      const char* const asked = questions == 1 ? " question" : " questions";
      SetTeamMessage(Compose(y == x ? "found " : "guessed ", y, " after ", questions, asked));
      Expect(y == x, WrongAnswer, "guessed ", y, ", not ", x, ", after ", questions, asked);
      Finish(Ok, Compose("found ", x, " in [1, ", n, "] after ", questions, asked));
    }
    ++questions;
    OutputFile.Expect(questions <= MaxQuestions, WrongAnswer, "more than ", MaxQuestions,
                      " questions");
    ContestantInput.Write(x < y ? "<" : x > y ? ">" : "=", '\n');
  }
}
