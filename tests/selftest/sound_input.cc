// The input, read soundly by the Exact rules: n, then n integers a line.
#define CHECKLIB_INPUT_VALIDATOR
#include "checklib.h"

void RunValidator() {
  const std::int32_t n = InputFile.ReadLong(1, 1000, "n");
  InputFile.ReadLineEnd();
  for (std::int32_t i = 0; i < n; ++i) {
    if (i > 0) InputFile.ReadSpace();
    InputFile.ReadLong(-1000000000, 1000000000, "a[i]");
  }
  InputFile.ReadLineEnd();
}
