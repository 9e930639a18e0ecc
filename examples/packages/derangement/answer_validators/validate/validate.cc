// The answer: a derangement of 1..n on one line, or -1 when there is none,
// which is so for n = 1 alone.
#define CHECKLIB_ANSWER_VALIDATOR
#include <vector>

#include "checklib.h"

void RunValidator() {
  const std::int32_t n = InputFile.ReadLong(1, 100000, "n");
  if (n == 1) {
    AnswerFile.ReadLong(-1, -1, "none");
  } else {
    std::vector<std::int32_t> p(static_cast<std::size_t>(n));
    AnswerFile.ReadLongs(p.data(), p.size(), 1, n, "p", Sequence::Permutation);
    for (std::int32_t i = 0; i < n; ++i) {
      AnswerFile.Expect(p[i] != i + 1, WrongAnswer, "p[", i, "] = ", p[i], " is in its place");
    }
  }
  AnswerFile.ReadLineEnd();
}
