// The guessing game's interactor, sound unless one of the FAULT_ macros
// plants a fault that setters make, which the self-test must find:
//   FAULT_CRASH   a query out of range indexes past a table
//   FAULT_HANG    waits for ever once the submission has closed its side
//   FAULT_CUT     accepts a submission that ends before it has guessed
//   FAULT_FAIL    calls a request it does not know the judges' failure
//   FAULT_PIPE    dies of SIGPIPE, writing on after the submission's end
//   FAULT_SAMPLE  tells n + 1, not the sample's n
#include <csignal>
#include <string>
#include <vector>

#include "checklib.h"

void RunChecker() {
#if defined(FAULT_PIPE)
  std::signal(SIGPIPE, SIG_DFL);
#endif
  const std::int32_t n = InputFile.ReadLong(1, 1000000000, "n");
  const std::int32_t x = InputFile.ReadLong(1, n, "x");
#if defined(FAULT_SAMPLE)
  ContestantInput.Write(n + 1, '\n');
#else
  ContestantInput.Write(n, '\n');
#endif
  std::vector<int> asked(101);
  for (int questions = 0;;) {
#if defined(FAULT_CUT)
    if (OutputFile.SeekEnd()) Finish(Ok, "the submission has ended");
#endif
#if defined(FAULT_HANG)
    while (OutputFile.SeekEnd()) {
    }
#endif
#if defined(FAULT_FAIL)
    const std::string word(OutputFile.ReadWord());
    if (word != "?" && word != "!") Finish(Fail, Compose("a request of no kind: ", word));
    const std::size_t kind = word == "!" ? 1 : 0;
#else
    const std::size_t kind = OutputFile.ReadOneOf({"?", "!"});
#endif
#if defined(FAULT_CRASH)
    const std::int64_t y = OutputFile.ReadInt64();
    ++asked.at(static_cast<std::size_t>(y % 1000));
#else
    const std::int32_t y = OutputFile.ReadLong(1, n, "y");
#endif
    if (kind == 1) {
      Expect(y == x, WrongAnswer, "guessed ", y, ", not ", x);
#if defined(FAULT_PIPE)
      for (int i = 0; i < 100000; ++i) ContestantInput.Write("bye\n");
#endif
      Finish(Ok, Compose("found ", x, " after ", questions, " questions"));
    }
    ++questions;
    OutputFile.Expect(questions <= 30, WrongAnswer, "more than 30 questions");
    ContestantInput.Write(x < y ? "<" : x > y ? ">" : "=", '\n');
  }
}
