// An input validator for the edge readers' tests: "RULE n m" on a line
// (any, simple, connected, forest, tree, dag), then m edges read by
// ReadEdges with that rule, then the end.
#include "checklib/checklib.h"

void RunValidator() {
  const std::size_t rule =
      InputFile.ReadOneOf({"any", "simple", "connected", "forest", "tree", "dag"});
  InputFile.ReadSpace();
  const std::int32_t n = InputFile.ReadLong(0, 1000, "n");
  InputFile.ReadSpace();
  const std::int32_t m = InputFile.ReadLong(0, 100000, "m");
  InputFile.ReadLineEnd();
  (void)InputFile.ReadEdges(static_cast<std::size_t>(m), n, "e", static_cast<GraphRule>(rule));
  InputFile.ReadEnd();
}
