// The input: "encode" on the first line, x on the second, 0 <= x <= 10^9.
#define CHECKLIB_INPUT_VALIDATOR
#include "checklib.h"

void RunValidator() {
  InputFile.ReadOneOf({"encode"});
  InputFile.ReadLineEnd();
  InputFile.ReadLong(0, 1000000000, "x");
  InputFile.ReadLineEnd();
}
