// A scoring problem: load a truck. The input holds n, the capacity C and the
// n weights; the output, k and the numbers of the k items loaded, which must
// be distinct and weigh at most C in all; the answer, the heaviest load
// there is. The output earns the fraction of that load it reaches, and the
// team is told its load; the jury also sees the count.
#include "checklib.h"

namespace {

constexpr std::int32_t MaxItems = 1000;
constexpr std::int64_t MaxWeight = 1000000000;

std::int64_t Weight[MaxItems + 1];
bool Loaded[MaxItems + 1];

}  // namespace

void RunChecker() {
  const std::int32_t n = InputFile.ReadLong(1, MaxItems, "n");
  const std::int64_t capacity = InputFile.ReadInt64(0, MaxItems * MaxWeight, "C");
  for (std::int32_t i = 1; i <= n; ++i) Weight[i] = InputFile.ReadInt64(1, MaxWeight, "weight");
  const std::int64_t best = AnswerFile.ReadInt64(0, capacity, "the answer's load");

  const std::int32_t k = OutputFile.ReadStrictLong(0, n, "k");
  std::int64_t load = 0;
  for (std::int32_t j = 0; j < k; ++j) {
    const std::int32_t item = OutputFile.ReadStrictLong(1, n, "item");
    OutputFile.Expect(!Loaded[item], WrongAnswer, "item ", item, " is loaded twice");
    Loaded[item] = true;
    load += Weight[item];
  }
  Expect(load <= capacity, WrongAnswer, "the load ", load, " is over the capacity ", capacity);
  // A load above the answer's means the jury's answer is wrong, not the team.
  Expect(load <= best, Fail, "the load ", load, " beats the answer's ", best);
  SetTeamMessage(Compose("your load is ", load, " of the best ", best));
  const double score = best == 0 ? 1.0 : static_cast<double>(load) / static_cast<double>(best);
  FinishScore(score, Compose("load ", load, " of ", best, " with ", k, " items"));
}
