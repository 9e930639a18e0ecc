// 10^7 random integers of [-10^9, 10^9], ten a line, written by the
// library's generator form.
#include "checklib/generator.h"

void RunGenerator() {
  for (int i = 0; i < 10000000; ++i) {
    GeneratedInput.Write(Random.Integer(-1000000000, 1000000000), i % 10 == 9 ? '\n' : ' ');
  }
}
