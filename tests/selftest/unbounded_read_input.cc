// Planted fault: the items read with no bound, so that any 64-bit value
// passes for one.
#define CHECKLIB_INPUT_VALIDATOR
#include "checklib.h"

void RunValidator() {
  const std::int32_t n = InputFile.ReadLong(1, 1000, "n");
  InputFile.ReadLineEnd();
  for (std::int32_t i = 0; i < n; ++i) {
    if (i > 0) InputFile.ReadSpace();
    InputFile.ReadInt64();
  }
  InputFile.ReadLineEnd();
}
