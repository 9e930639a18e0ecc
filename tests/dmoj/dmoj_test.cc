// checker-dmoj as DMOJ calls a bridged checker of the coci type: the verdict
// in the exit code, the message as the feedback on standard output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cases.h"
#include "tests/support/support.h"

namespace {

using testing_support::Case;
using testing_support::RunProgram;
using testing_support::TempDir;

const std::string DmojBinary = CHECKER_DIR "/checker-dmoj";

class DmojCaseTest : public ::testing::TestWithParam<Case> {};

TEST_P(DmojCaseTest, VerdictInTheExitCodeMessageAsFeedback) {
  const Case c = testing_support::InEnglish(testing_support::ForValidator(GetParam()));
  TempDir dir;
  const std::string answer = dir.WriteIfAny("answer", c.Answer);
  const std::string output = dir.WriteIfAny("output", c.Output);
  const auto r = RunProgram(DmojBinary, {dir.Write("input", "5\n"), output, answer});
  // 0 accepted, 1 wrong answer, 2 presentation error, 3 internal error.
  EXPECT_EQ(r.ExitCode, c.Number);
  EXPECT_EQ(r.Stdout, testing_support::PlacedCommentFor(c, answer, output) + "\n");
  EXPECT_EQ(r.Stderr, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, DmojCaseTest, ::testing::ValuesIn(testing_support::CheckerCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DmojTest, AWrongArgumentCountIsAnInternalError) {
  TempDir dir;
  const std::string a = dir.Write("a", "1");
  for (const auto& args : std::vector<std::vector<std::string>>{{}, {a, a}, {a, a, a, a}}) {
    const auto r = RunProgram(DmojBinary, args);
    EXPECT_EQ(r.ExitCode, 3);
    EXPECT_EQ(r.Stdout, "usage: checker-dmoj input_file output_file answer_file\n");
  }
}

}  // namespace
