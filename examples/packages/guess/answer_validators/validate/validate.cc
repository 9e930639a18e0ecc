// The answer: the input's hidden number x again, on a line of its own.
#define CHECKLIB_ANSWER_VALIDATOR
#include "checklib.h"

void RunValidator() {
  InputFile.ReadLong(1, 1000000000, "n");
  const std::int32_t x = InputFile.ReadLong(1, 1000000000, "x");
  AnswerFile.ReadLong(x, x, "the answer's x");
  AnswerFile.ReadLineEnd();
}
