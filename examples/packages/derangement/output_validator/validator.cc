// Many right answers: any derangement of 1..n, or -1 when there is none. The
// answer is one right answer, read only to know whether one exists; the
// output is checked on its own merits. Numbers must be in plain decimal, so
// that "+1", "01" and "$2" are format errors.
#include <limits>

#include "checklib.h"

namespace {

constexpr std::int32_t MaxN = 100000;
constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

// Which file last marked each number; static, so nothing is allocated.
std::uint8_t MarkedBy[MaxN + 1];

// Reads a claimed derangement of 1..n: false for -1, "there is none". A wrong
// claim ends the run by the file's role: a wrong answer in the output, a
// failure naming the file in the answer.
bool ReadDerangement(InputStream& file, std::int32_t n, std::uint8_t mark) {
  const std::int32_t first = file.ReadStrictLong(Lowest, Highest, "p[1]");
  if (first == -1) return false;
  for (std::int32_t place = 1; place <= n; ++place) {
    const std::int32_t value = place == 1 ? first : file.ReadStrictLong(Lowest, Highest, "p[i]");
    file.Expect(value >= 1 && value <= n, WrongAnswer, "p[", place, "] = ", value,
                " is out of [1, ", n, "]");
    file.Expect(MarkedBy[value] != mark, WrongAnswer, "p[", place, "] = ", value, " repeats");
    file.Expect(value != place, WrongAnswer, "p[", place, "] = ", value, " is in its own place");
    MarkedBy[value] = mark;
  }
  return true;
}

}  // namespace

void RunChecker() {
  const std::int32_t n = InputFile.ReadLong(1, MaxN, "n");
  const bool exists = ReadDerangement(AnswerFile, n, 1);
  const bool found = ReadDerangement(OutputFile, n, 2);
  Expect(exists || !found, Fail, "the output holds a derangement of ", n,
         ", the answer says none exists");
  Expect(found || !exists, WrongAnswer, "no derangement given, but one exists");
  Finish(Ok, text::OkMessage);
}
