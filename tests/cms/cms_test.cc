// checker-cms as CMS calls it: the outcome on standard output, the message on
// standard error, a failure as a non-zero exit.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/cases.h"
#include "tests/support/support.h"

namespace {

using testing_support::Case;
using testing_support::CmsBinary;
using testing_support::RunProgram;
using testing_support::TempDir;
using testing_support::VerdictNames;

class CmsCaseTest : public ::testing::TestWithParam<Case> {};

TEST_P(CmsCaseTest, OutcomeOnStandardOutputMessageOnStandardError) {
  const Case& c = GetParam();
  TempDir dir;
  const std::string answer = dir.WriteIfAny("answer", c.Answer);
  const std::string output = dir.WriteIfAny("output", c.Output);
  const std::string comment = testing_support::CommentFor(c, answer, output);

  // The order is CMS's: the correct output before the contestant's.
  const auto r = RunProgram(CmsBinary, {dir.Write("input", "5\n"), answer, output});
  EXPECT_EQ(r.Stderr, std::string(VerdictNames[c.Number]) + ": " + comment + "\n");
  if (c.Number == 3) {
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Stdout, "");
  } else {
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Stdout, c.Number == 0 ? "1.0\n" : "0.0\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CmsCaseTest, ::testing::ValuesIn(testing_support::CheckerCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CmsTest, WrongArgumentCountFails) {
  TempDir dir;
  const std::string a = dir.Write("a", "1");
  for (const auto& args : std::vector<std::vector<std::string>>{{}, {a, a}, {a, a, a, a}}) {
    const auto r = RunProgram(CmsBinary, args);
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Stdout, "");
    EXPECT_EQ(r.Stderr, "usage: checker-cms input correct_output contestant_output\n");
  }
}

TEST(CmsTest, AnOutcomeThatCannotBeWrittenIsAFailure) {
  TempDir dir;
  const std::string a = dir.Write("a", "1");
  // Standard output on /dev/full: the judge would read no outcome.
  const auto r = RunProgram(
      "/bin/sh", {"-c", "exec '" + CmsBinary + "' " + a + " " + a + " " + a + " >/dev/full"});
  EXPECT_EQ(r.ExitCode, 1);
}

}  // namespace
