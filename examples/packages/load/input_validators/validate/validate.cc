// The input: "n C" on the first line, 1 <= n <= 20 and 0 <= C <= 10^9, then
// the n weights, each 1 to 10^9, on the second.
#define CHECKLIB_INPUT_VALIDATOR
#include "checklib.h"

void RunValidator() {
  const std::int32_t n = InputFile.ReadLong(1, 20, "n");
  InputFile.ReadSpace();
  InputFile.ReadLong(0, 1000000000, "C");
  InputFile.ReadLineEnd();
  std::int32_t weights[20];
  InputFile.ReadLongs(weights, static_cast<std::size_t>(n), 1, 1000000000, "w");
  InputFile.ReadLineEnd();
}
