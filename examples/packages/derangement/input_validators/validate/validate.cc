// The input: one line holding n, 1 <= n <= 100000.
#define CHECKLIB_INPUT_VALIDATOR
#include "checklib.h"

void RunValidator() {
  InputFile.ReadLong(1, 100000, "n");
  InputFile.ReadLineEnd();
}
