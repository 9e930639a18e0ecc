// Many right answers: any derangement of 1..n, a permutation in which no
// number stands at its own place, or -1 when there is none (n = 1). The
// input file holds n. The answer is one right answer, used only to know
// whether a derangement exists; the output is checked on its own merits.
#include "checklib/checklib.h"

namespace {

constexpr std::int32_t MaxN = 1000000;

constexpr ShortString BadN = cp866::Encode(u8"n is out of 1..1000000");
constexpr ShortString OutOfRange = cp866::Encode(u8"Number out of range [");
constexpr ShortString Repeated = cp866::Encode(u8"Number repeated [");
constexpr ShortString InPlace = cp866::Encode(u8"Number in its own place [");
constexpr ShortString Tail = cp866::Encode(u8"]: ");
constexpr ShortString NoneGiven = cp866::Encode(u8"No derangement given, but one exists");
constexpr ShortString AnswerSaysNone =
    cp866::Encode(u8"The output holds a derangement, the answer says none exists");

// Which file last marked each number; static, so the checker never allocates.
std::uint8_t MarkedBy[MaxN + 1];

// Ends the run by the file's role with "what [place]: value".
[[noreturn]] void Wrong(InputStream& file, const ShortString& what, std::int32_t place,
                        std::int32_t value) {
  file.Finish(WrongAnswer, what + FormatInt(place, 0) + Tail + FormatInt(value, 0));
}

// Reads a claimed derangement of 1..n: false for -1, "there is none". A wrong
// claim ends the run by the file's role, as a wrong answer in the output and
// as a failure naming the file in the answer.
bool ReadDerangement(InputStream& file, std::int32_t n, std::uint8_t mark) {
  const std::int32_t first = file.ReadLong();
  if (first == -1) return false;
  for (std::int32_t place = 1; place <= n; ++place) {
    const std::int32_t value = place == 1 ? first : file.ReadLong();
    if (value < 1 || value > n) Wrong(file, OutOfRange, place, value);
    if (MarkedBy[value] == mark) Wrong(file, Repeated, place, value);
    if (value == place) Wrong(file, InPlace, place, value);
    MarkedBy[value] = mark;
  }
  return true;
}

}  // namespace

void RunChecker() {
  const std::int32_t n = InputFile.ReadLong();
  if (n < 1 || n > MaxN) InputFile.Finish(Fail, BadN);
  const bool exists = ReadDerangement(AnswerFile, n, 1);
  const bool found = ReadDerangement(OutputFile, n, 2);
  if (found && !exists) Finish(Fail, AnswerSaysNone);
  if (!found && exists) Finish(WrongAnswer, NoneGiven);
  Finish(Ok, text::OkMessage);
}
