// Each of the n square roots within 1e-6, absolutely or relatively; the
// output may lay them out with any blanks and line ends.
#include "checklib.h"

void RunChecker() {
  const std::int32_t n = InputFile.ReadLong(1, 1000, "n");
  for (std::int32_t i = 1; i <= n; ++i) {
    // The answer first, so that a broken answer is found before the output.
    const double answer = AnswerFile.ReadReal(0, 1e5, "root");
    const double output = OutputFile.ReadReal();
    Expect(RealsWithin(output, answer, 1e-6), WrongAnswer, "root ", i, ": ", output, " instead of ",
           answer);
  }
  // Anything after the n roots is extra data, which Finish reports.
  Finish(Ok, text::OkMessage);
}
