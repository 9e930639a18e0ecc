// The input: "n x" on one line, 1 <= x <= n <= 10^9.
#define CHECKLIB_INPUT_VALIDATOR
#include "checklib.h"

void RunValidator() {
  const std::int32_t n = InputFile.ReadLong(1, 1000000000, "n");
  InputFile.ReadSpace();
  InputFile.ReadLong(1, n, "x");
  InputFile.ReadLineEnd();
}
