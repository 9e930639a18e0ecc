// The exact validator with each line of ten read in one call.
#include "checklib/checklib.h"

void RunValidator() {
  const std::int64_t lines = InputFile.ReadInt64(1, 1000000000, "lines");
  InputFile.ReadLineEnd();
  std::int64_t items[10];
  for (std::int64_t line = 0; line < lines; ++line) {
    InputFile.ReadInt64s(items, 10, INT32_MIN, INT32_MAX, "x");
    InputFile.ReadLineEnd();
  }
}
