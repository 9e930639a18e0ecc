// A scoring problem: load a truck. The input holds n, the capacity C and the
// n weights; the output, k and the numbers of the k items loaded, which must
// be distinct and weigh at most C in all; the answer, a heaviest load, as an
// output gives it. A test is worth 10 points, of which the output earns the
// share of the answer's load that it reaches; the team is told its load, and
// the jury also sees the count.
#include "checklib.h"

namespace {

constexpr std::int32_t MaxItems = 1000;
constexpr std::int64_t MaxWeight = 1000000000;
constexpr double TestPoints = 10;

std::int32_t Items = 0;
std::int64_t Capacity = 0;
std::int64_t Weight[MaxItems + 1];
// The file that last loaded each item, so that both loads share one table.
const InputStream* LoadedBy[MaxItems + 1];

// Reads a load from the stream: a problem in the answer is the jury's
// (Fail), one in the output the team's.
std::int64_t ReadLoad(InputStream& file, std::int32_t& count) {
  count = file.ReadStrictLong(0, Items, "k");
  std::int64_t load = 0;
  for (std::int32_t j = 0; j < count; ++j) {
    const std::int32_t item = file.ReadStrictLong(1, Items, "item");
    file.Expect(LoadedBy[item] != &file, WrongAnswer, "item ", item, " is loaded twice");
    LoadedBy[item] = &file;
    load += Weight[item];
  }
  file.Expect(load <= Capacity, WrongAnswer, "the load ", load, " is over the capacity ", Capacity);
  return load;
}

}  // namespace

void RunChecker() {
  Items = InputFile.ReadLong(1, MaxItems, "n");
  Capacity = InputFile.ReadInt64(0, MaxItems * MaxWeight, "C");
  for (std::int32_t i = 1; i <= Items; ++i) {
    Weight[i] = InputFile.ReadInt64(1, MaxWeight, "weight");
  }
  std::int32_t k = 0;
  const std::int64_t best = ReadLoad(AnswerFile, k);
  const std::int64_t load = ReadLoad(OutputFile, k);
  // A load above the answer's means the jury's answer is wrong, not the team.
  Expect(load <= best, Fail, "the load ", load, " beats the answer's ", best);
  SetTeamMessage(Compose("your load is ", load, " of the best ", best));
  const double share = best == 0 ? 1.0 : static_cast<double>(load) / static_cast<double>(best);
  FinishPoints(TestPoints * share, TestPoints,
               Compose("load ", load, " of ", best, " with ", k, " items"));
}
