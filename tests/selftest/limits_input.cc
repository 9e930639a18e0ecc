// Planted faults: a sound validator that goes past one of the judges'
// limits on a validator's run, chosen at build time: LIMIT_TIME spends half a
// second of processor time, LIMIT_MEMORY holds 300 MiB, LIMIT_OUTPUT writes
// 9 MiB to standard error.
#define CHECKLIB_INPUT_VALIDATOR
#include <cstdio>
#include <cstring>
#include <vector>

#include "checklib.h"

volatile unsigned long long Spent;

void RunValidator() {
#if defined(LIMIT_TIME)
  const std::clock_t start = std::clock();
  while (std::clock() - start < CLOCKS_PER_SEC / 2) Spent = Spent + 1;
#elif defined(LIMIT_MEMORY)
  std::vector<char> held(300u << 20);
  std::memset(held.data(), 1, held.size());
  Spent = static_cast<unsigned char>(held[held.size() / 2]);
#elif defined(LIMIT_OUTPUT)
  static char line[1024];
  std::memset(line, 'x', sizeof line - 1);
  for (int i = 0; i < 9 * 1024; ++i) std::fprintf(stderr, "%s\n", line);
#endif
  const std::int32_t n = InputFile.ReadLong(1, 1000, "n");
  InputFile.ReadLineEnd();
  for (std::int32_t i = 0; i < n; ++i) {
    if (i > 0) InputFile.ReadSpace();
    InputFile.ReadLong(-1000000000, 1000000000, "a[i]");
  }
  InputFile.ReadLineEnd();
}
