// The input: n on a line of its own, 1 <= n <= 1000, then a line of n reals
// in [0, 10^9], each with at most 9 digits after the point.
#define CHECKLIB_INPUT_VALIDATOR
#include "checklib.h"

void RunValidator() {
  const std::int32_t n = InputFile.ReadLong(1, 1000, "n");
  InputFile.ReadLineEnd();
  for (std::int32_t i = 0; i < n; ++i) {
    if (i > 0) InputFile.ReadSpace();
    InputFile.ReadFixed(0, 1e9, 0, 9, "a");
  }
  InputFile.ReadLineEnd();
}
