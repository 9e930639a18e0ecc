// A problem judged in two passes: in the first the submission reads
// "encode" and a number x in [0, 10^9] and writes a word of 1 to 7 small
// letters; in the second it reads "decode" and that word, and must write x
// again. The judge gives each pass the input the submission reads, so the
// second pass's input holds the word, not x: the first pass keeps x for it.
// The answer holds x.
#include "checklib.h"

namespace {

constexpr std::int32_t MaxValue = 1000000000;
constexpr std::size_t MaxLetters = 7;  // 26^7 words are more than enough

}  // namespace

void RunChecker() {
  // problem.yaml's limits.validation_passes: a third pass would be our fault.
  SetPassLimit(2);
  if (PassNumber() == 1) {
    (void)InputFile.ReadOneOf({"encode"});
    const std::int32_t x = InputFile.ReadLong(0, MaxValue, "x");
    const std::int32_t answer = AnswerFile.ReadLong(0, MaxValue, "the answer's x");
    Expect(answer == x, Fail, "the answer's ", answer, " is not the input's ", x);
    const std::string_view word = OutputFile.ReadWord();
    bool letters = word.size() <= MaxLetters;
    for (const char c : word) letters = letters && c >= 'a' && c <= 'z';
    OutputFile.Expect(letters, WrongAnswer, "\"", word, "\" is not 1 to 7 small letters");
    NextPassInput.Write("decode\n", word, '\n');
    NextPassData.Write(x, '\n');
    SetTeamMessage(Compose("pass 1: the word is ", word));
    FinishPass(Compose("pass 1: ", x, " is \"", word, "\""));
  }
  (void)InputFile.ReadOneOf({"decode"});
  const std::int32_t x = PassData().ReadLong(0, MaxValue, "the kept x");
  const std::int32_t decoded = OutputFile.ReadStrictLong(0, MaxValue, "x");
  SetTeamMessage(Compose("pass 2: decoded ", decoded));
  Expect(decoded == x, WrongAnswer, "pass 2: decoded ", decoded, ", not ", x);
  Finish(Ok, Compose("pass 2: decoded ", x));
}
