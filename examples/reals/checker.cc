// Real numbers within 1e-6. The input file starts with their count n; the
// answer and the output each hold n real numbers, laid out with any blanks.
// A number is right when its absolute or its relative error is at most 1e-6.
#include "checklib/checklib.h"

namespace {

constexpr double Tolerance = 1e-6;

constexpr ShortString BadCount = cp866::Encode(u8"The count of numbers is negative");

}  // namespace

void RunChecker() {
  const std::int32_t count = InputFile.ReadLong();
  if (count < 0) InputFile.Finish(Fail, BadCount);
  for (std::int32_t i = 1; i <= count; ++i) {
    // The answer first, so that a broken answer is found before the output.
    const double answer = AnswerFile.ReadReal();
    const double output = OutputFile.ReadReal();
    if (!RealsWithin(output, answer, Tolerance)) {
      Finish(WrongAnswer, RealMismatch(i, output, answer));
    }
  }
  // Anything after the n numbers is extra data; Finish reports it.
  Finish(Ok, text::OkMessage);
}
