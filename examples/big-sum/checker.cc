// A 64-bit sum and its parity: the input holds n and n integers of up to
// 10^15 in size; the answer and the output each hold their sum, in strict
// decimal in the output, and the word EVEN or ODD, in any case.
#include "checklib/checklib.h"

namespace {

constexpr std::int64_t Limit = 1000000000000000000;  // 1000 numbers of 10^15

}  // namespace

void RunChecker() {
  const std::int64_t answer = AnswerFile.ReadInt64(-Limit, Limit, "the answer's sum");
  const std::int64_t output = OutputFile.ReadStrictInt64(-Limit, Limit, "sum");
  if (output != answer) {
    Finish(WrongAnswer, text::WrongNumber + FormatInt(1, 0) + text::WrongNumberTail +
                            FormatInt64(output, 0) + text::Versus + FormatInt64(answer, 0));
  }
  // The answer's word and the output's are held side by side.
  const std::string_view parity = AnswerFile.ReadWord();
  const std::string_view claimed = OutputFile.ReadWord();
  Expect(EqualIgnoringCase(claimed, parity), WrongAnswer, "the sum is ", parity, ", not ", claimed);
  Finish(Ok, text::OkMessage);
}
