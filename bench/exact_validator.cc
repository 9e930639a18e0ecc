// An input validator by the Exact rules: a line count, then that many lines
// of ten int32 values, each read with its bounds, one space between them.
#include "checklib/checklib.h"

void RunValidator() {
  const std::int64_t lines = InputFile.ReadInt64(1, 1000000000, "lines");
  InputFile.ReadLineEnd();
  for (std::int64_t line = 0; line < lines; ++line) {
    for (int i = 0; i < 10; ++i) {
      if (i > 0) InputFile.ReadSpace();
      (void)InputFile.ReadInt64(INT32_MIN, INT32_MAX, "x");
    }
    InputFile.ReadLineEnd();
  }
}
