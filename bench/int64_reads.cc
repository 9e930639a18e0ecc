// A checker that reads the output's 10^6 int64 tokens one call at a time,
// by the read its input file names: "int64" (ReadInt64), "strict"
// (ReadStrictInt64) or "exact" (ReadInt64 by the Exact rules, a space or a
// line end read after each).
#include "checklib/checklib.h"

void RunChecker() {
  const std::size_t mode = InputFile.ReadOneOf({"int64", "strict", "exact"});
  std::uint64_t sum = 0;
  if (mode == 2) OutputFile.SetRules(ReadRules::Exact);
  for (int i = 0; i < 1000000; ++i) {
    if (mode == 0) {
      sum += static_cast<std::uint64_t>(OutputFile.ReadInt64());
    } else if (mode == 1) {
      sum += static_cast<std::uint64_t>(OutputFile.ReadStrictInt64(INT64_MIN, INT64_MAX, "x"));
    } else {
      sum += static_cast<std::uint64_t>(OutputFile.ReadInt64());
      if (i % 10 == 9) {
        OutputFile.ReadLineEnd();
      } else {
        OutputFile.ReadSpace();
      }
    }
  }
  Finish(Ok, Compose(sum));
}
