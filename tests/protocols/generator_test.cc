// The generator form as BAPCtools' generators.yaml runs a generator: the
// seed and the named arguments in each way they are written, the draws the
// seed gives, testcase.ans, and what a generator is told when its seed goes
// unused; the same from the library and from the one-file header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklib/random.h"
#include "tests/support/support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::RunResult;
using testing_support::TempDir;

class GeneratorTest : public ::testing::TestWithParam<std::string> {
 protected:
  // The generator with the arguments, in the test's folder.
  RunResult Generate(const std::string& arguments) {
    const RunResult r =
        RunProgram("/bin/sh", {"-c", "cd '" + dir_.Path() + "' && exec '" + GetParam() +
                                         "/judge-generator' " + arguments + " >testcase.in"});
    result_ = ReadFile(dir_.File("testcase.in")).value_or("");
    return r;
  }
  // The first draws of a seed, as the generator writes them.
  static std::string Draws(std::uint64_t seed, int count) {
    RandomSource random(seed);
    std::string text;
    for (int i = 0; i < count; ++i)
      text += (i ? " " : "") + std::to_string(random.Integer(1, 1000));
    return text + "\n";
  }
  TempDir dir_;
  std::string result_;
};

TEST_P(GeneratorTest, TheSeedAndTheNamedArgumentsAsGeneratorsYamlWritesThem) {
  RunResult r = Generate("7");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Stderr, "");
  EXPECT_EQ(result_, "positional0\nn=-1 x=none r=0.5\n" + Draws(7, 3));
  // Each way of naming an argument, the seed among them; without a name the
  // seed is the first argument that is no named one's.
  for (const std::string& arguments :
       {std::string("7 -n 5 --x=word r=0.25 a b"), std::string("--n 5 x=word 7 -r 0.25 a b"),
        std::string("seed=7 a n=5 --x word b --r=0.25"),
        std::string("--seed 7 -x word -n 5 a b -r 0.25")}) {
    r = Generate(arguments);
    EXPECT_EQ(r.ExitCode, 0) << arguments << r.Stderr;
    EXPECT_EQ(result_.substr(result_.find('\n') + 1), "n=5 x=word r=0.25\n" + Draws(7, 3))
        << arguments;
  }
  Generate("7 -n 5 a b");
  EXPECT_EQ(result_.substr(0, result_.find('\n')), "positional2 a b");
  // A negative number stays a positional argument, -inf and -nan too.
  Generate("7 -5 -inf -NaN");
  EXPECT_EQ(result_.substr(0, result_.find('\n')), "positional3 -5 -inf -NaN");
  // A named argument's value is never read as a name of its own.
  r = Generate("7 --mode n=9");
  EXPECT_EQ(result_.substr(result_.find('\n') + 1, 4), "n=-1");
}

// An argument that the generator never reads, a name misspelled in
// generators.yaml most often, is said, as an unused seed is; the data
// are made all the same.
TEST_P(GeneratorTest, AnArgumentNeverReadIsSaid) {
  RunResult r = Generate("7 -n 10 --shpae tree");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Stderr,
            "judge-generator: the argument --shpae was never read: is its name "
            "misspelled?\n");
  EXPECT_EQ(result_.substr(result_.find('\n') + 1), "n=10 x=none r=0.5\n" + Draws(7, 3));
  // Read twice, or read only as the last of two, is read.
  r = Generate("7 n=1 n=2 x=a");
  EXPECT_EQ(r.Stderr, "");
  EXPECT_EQ(result_.substr(result_.find('\n') + 1, 8), "n=2 x=a ");
}

TEST_P(GeneratorTest, AnAnswerGoesToTestcaseAns) {
  EXPECT_EQ(Generate("3 answer=yes").ExitCode, 0);
  EXPECT_EQ(ReadFile(dir_.File("testcase.ans")), "the answer\n");
}

TEST_P(GeneratorTest, ASeedUnusedOrMissingIsSaid) {
  RunResult r = Generate("7 draws=0");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_NE(r.Stderr.find("the seed 7 was given but never drawn from"), std::string::npos)
      << r.Stderr;
  r = Generate("n=3");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_NE(r.Stderr.find("no seed was given"), std::string::npos) << r.Stderr;
  EXPECT_EQ(result_, "positional0\nn=3 x=none r=0.5\n" + Draws(0, 3));
}

TEST_P(GeneratorTest, ItsOwnFaultsAreExitOne) {
  const std::pair<std::string, std::string> cases[] = {
      {"x7", "the seed must be a non-negative integer, not \"x7\""},
      {"7 n=five", "n must be an integer, not \"five\""},
      {"7 r=1e", "r must be a real number, not \"1e\""},
      {"7 -n", "-n has no value"},
      {"7 fail=yes", "asked to fail"},
  };
  for (const auto& [arguments, says] : cases) {
    const RunResult r = Generate(arguments);
    EXPECT_EQ(r.ExitCode, 1) << arguments;
    EXPECT_NE(r.Stderr.find("generator error: " + says), std::string::npos) << r.Stderr;
  }
}

// A request that no memory holds, or that no answer fits, is the
// generator's own fault, refused under the name of the function called and
// of the argument, never an exception's abort.
TEST_P(GeneratorTest, RequestsThatCannotBeMetAreRefusedByName) {
  const std::pair<std::string, std::string> cases[] = {
      {"distinct", "RandomSource: Distinct: count = 1099511627776 is more than memory holds"},
      {"distinct-62", "RandomSource: Distinct: count = 4611686018427387904 is more than memory"},
      {"partition", "RandomSource: Partition: parts = 1099511627776 is more than memory holds"},
      {"parentheses", "RandomSource: Parentheses: pairs = 4611686018427387904 is more than"},
      {"string", "RandomSource: String: length = 4611686018427387904 is more than memory"},
      {"bipartite", "RandomSource: BipartiteGraph: left + right = 2147483649 is past 2^31 - 1"},
      {"chance", "RandomSource: Chance: p is NaN"},
      {"choice", "RandomSource: Choice: no items"},
      {"relabel", "RandomSource: Relabel: n < 0"},
  };
  for (const auto& [ask, says] : cases) {
    const RunResult r = Generate("7 ask=" + ask);
    EXPECT_EQ(r.ExitCode, 1) << ask << r.Stderr;
    EXPECT_NE(r.Stderr.find("generator error: " + says), std::string::npos) << r.Stderr;
  }
  // Equal weights are as likely at every scale, the least double's too.
  const RunResult r = Generate("7 ask=weighted-tiny draws=0");
  ASSERT_EQ(r.ExitCode, 0) << r.Stderr;
  const std::size_t at = result_.find("first ");
  ASSERT_NE(at, std::string::npos) << result_;
  const long first = std::stol(result_.substr(at + 6));
  EXPECT_GT(first, 9500) << result_;
  EXPECT_LT(first, 10500) << result_;
}

INSTANTIATE_TEST_SUITE_P(Builds, GeneratorTest,
                         ::testing::Values(std::string(CHECKER_DIR),
                                           std::string(CHECKER_DIR "/one-header")),
                         [](const auto& info) {
                           return info.index == 0 ? "Library" : "OneHeader";
                         });

}  // namespace
