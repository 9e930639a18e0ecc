// A generator for the generators' tests: writes its arguments as it reads
// them, then draws integers of [1, 1000] from Random ("draws", 3 unless
// given), and with "answer" writes testcase.ans; "fail" is its own fault;
// "ask" makes one of the requests that RandomSource refuses, or, for
// "weighted-tiny", counts 20000 draws of two equal weights of 5e-324.
#include <cmath>
#include <cstdint>
#include <vector>

#include "checklib/checklib.h"
#include "checklib/generator.h"

void RunGenerator() {
  GeneratedInput.Write("positional", GeneratorArgumentCount());
  for (int i = 1; i <= GeneratorArgumentCount(); ++i)
    GeneratedInput.Write(' ', GeneratorArgument(i));
  GeneratedInput.Write("\nn=", IntegerArgument("n", -1), " x=", TextArgument("x", "none"),
                       " r=", RealArgument("r", 0.5), '\n');
  if (TextArgument("fail", "") == "yes") Finish(Fail, Compose("asked to fail"));
  const std::string_view ask = TextArgument("ask", "");
  constexpr std::size_t Huge = std::size_t{1} << 62;
  if (ask == "distinct") (void)Random.Distinct(std::size_t{1} << 40, 0, INT64_MAX);
  if (ask == "distinct-62") (void)Random.Distinct(Huge, 0, INT64_MAX);
  if (ask == "partition") (void)Random.Partition(10, std::size_t{1} << 40, 0);
  if (ask == "parentheses") (void)Random.Parentheses(Huge);
  if (ask == "string") (void)Random.String(Huge, "ab");
  if (ask == "bipartite") (void)Random.BipartiteGraph(INT32_MAX, 2, 1);
  if (ask == "chance") (void)Random.Chance(std::nan(""));
  if (ask == "choice") (void)Random.Choice(std::vector<int>{});
  if (ask == "relabel") (void)Random.Relabel({}, -1);
  if (ask == "weighted-tiny") {
    int first = 0;
    for (int i = 0; i < 20000; ++i) first += Random.Weighted({5e-324, 5e-324}) == 0 ? 1 : 0;
    GeneratedInput.Write("first ", first, '\n');
  }
  const std::int64_t draws = IntegerArgument("draws", 3);
  for (std::int64_t i = 0; i < draws; ++i)
    GeneratedInput.Write(i > 0 ? " " : "", Random.Integer(1, 1000));
  GeneratedInput.Write('\n');
  if (TextArgument("answer", "") == "yes") GeneratedAnswer.Write("the answer\n");
}
