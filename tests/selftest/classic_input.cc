// Planted fault: the input read by the classic rules, which take any blank.
#define CHECKLIB_INPUT_VALIDATOR
#include "checklib.h"

void RunValidator() {
  InputFile.SetRules(ReadRules::Classic);
  const std::int32_t n = InputFile.ReadLong(1, 1000, "n");
  for (std::int32_t i = 0; i < n; ++i) InputFile.ReadLong(-1000000000, 1000000000, "a[i]");
  InputFile.ReadEnd();
}
