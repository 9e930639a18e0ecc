// A generator for the generators' tests: writes its arguments as it reads
// them, then draws integers of [1, 1000] from Random ("draws", 3 unless
// given), and with "answer" writes testcase.ans; "fail" is its own fault.
#include "checklib/checklib.h"
#include "checklib/generator.h"

void RunGenerator() {
  GeneratedInput.Write("positional", GeneratorArgumentCount());
  for (int i = 1; i <= GeneratorArgumentCount(); ++i)
    GeneratedInput.Write(' ', GeneratorArgument(i));
  GeneratedInput.Write("\nn=", IntegerArgument("n", -1), " x=", TextArgument("x", "none"),
                       " r=", RealArgument("r", 0.5), '\n');
  if (TextArgument("fail", "") == "yes") Finish(Fail, Compose("asked to fail"));
  const std::int64_t draws = IntegerArgument("draws", 3);
  for (std::int64_t i = 0; i < draws; ++i)
    GeneratedInput.Write(i > 0 ? " " : "", Random.Integer(1, 1000));
  GeneratedInput.Write('\n');
  if (TextArgument("answer", "") == "yes") GeneratedAnswer.Write("the answer\n");
}
