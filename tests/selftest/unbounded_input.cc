// Planted fault: an array sized from a count that no bound holds.
#define CHECKLIB_INPUT_VALIDATOR
#include <vector>

#include "checklib.h"

void RunValidator() {
  const std::int64_t n = InputFile.ReadInt64();
  InputFile.ReadLineEnd();
  std::vector<std::int64_t> a(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) {
    if (i > 0) InputFile.ReadSpace();
    a[static_cast<std::size_t>(i)] = InputFile.ReadInt64(-1000000000, 1000000000, "a[i]");
  }
  InputFile.ReadLineEnd();
  Expect(n >= 1, WrongAnswer, "n is ", n);
}
