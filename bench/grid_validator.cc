// An input validator of a grid, "R C" then R lines of C characters of "#.",
// each line read in one bounded ReadLine.
#include "checklib/checklib.h"

void RunValidator() {
  const std::int64_t rows = InputFile.ReadInt64(1, 1000000, "r");
  InputFile.ReadSpace();
  const std::int64_t columns = InputFile.ReadInt64(1, 1000000, "c");
  InputFile.ReadLineEnd();
  const auto width = static_cast<std::size_t>(columns);
  for (std::int64_t row = 0; row < rows; ++row) {
    (void)InputFile.ReadLine(width, width, CharSet::Of({'#', '.'}), "row");
  }
}
