// The same validator on BAPCtools' validation.h, which the benchmark takes
// from the judges' archive when it is at hand.
#include <climits>

#include "validation.h"

int main(int argc, char** argv) {
  InputValidator v(argc, argv);
  const long long lines = v.read_integer("lines", 1, 1000000000);
  v.newline();
  for (long long line = 0; line < lines; ++line) {
    for (int i = 0; i < 10; ++i) {
      if (i > 0) v.space();
      (void)v.read_integer("x", INT_MIN, INT_MAX);
    }
    v.newline();
  }
}
