// The grid's validator on BAPCtools' validation.h, which the benchmark takes
// from the judges' archive when it is at hand.
#include "validation.h"

int main(int argc, char** argv) {
  InputValidator v(argc, argv);
  const long long rows = v.read_integer("r", 1, 1000000);
  v.space();
  const long long columns = v.read_integer("c", 1, 1000000);
  v.newline();
  for (long long row = 0; row < rows; ++row) (void)v.read_line("row", columns, columns, "#.");
}
