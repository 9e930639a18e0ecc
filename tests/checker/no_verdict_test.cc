// A RunChecker that returns ends the run as Fail in every form, whatever the
// optimisation level it was built at.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::TempDir;

const std::string Said = "RunChecker returned without a verdict";

class NoVerdictTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Joins the build level and the form into the program's name: with "O0" and "-icpc" it gives
  // no-verdict-O0-icpc under CHECKER_DIR.
  std::string Program(const std::string& suffix = "") const {
    return CHECKER_DIR "/no-verdict-" + std::string(GetParam()) + suffix;
  }
  TempDir dir_;
};

TEST_P(NoVerdictTest, NativeFails) {
  const auto r =
      RunProgram(Program(), {dir_.Write("in", ""), dir_.Write("out", "1"), dir_.Write("ans", "1")});
  EXPECT_EQ(r.ExitCode, 3);
  EXPECT_EQ(r.Stderr, "OBLOM" + Said + " \n");
  // Reuses the three files the first run wrote, so it must come second. The fourth path is the
  // result file, which then carries the verdict and message in place of the console line.
  const auto named = RunProgram(
      Program(), {dir_.File("in"), dir_.File("out"), dir_.File("ans"), dir_.File("result")});
  EXPECT_EQ(named.ExitCode, 3);
  EXPECT_EQ(ReadFile(dir_.File("result")).value_or(""),
            testing_support::ResultFile(3, "OBLOM", Said));
}

TEST_P(NoVerdictTest, IcpcIsAJudgeError) {
  const std::string feedback = dir_.Path() + "/feedback";
  // An assertion rather than an expectation: without the folder the checks on its files below
  // would say nothing about the checker.
  ASSERT_EQ(RunProgram("/bin/mkdir", {feedback}).ExitCode, 0);
  const auto r =
      RunProgram(Program("-icpc"), {dir_.Write("in", ""), dir_.Write("ans", "1"), feedback},
                 testing_support::ErrorSink::Pipe, dir_.Write("out", "1"));
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(ReadFile(feedback + "/judgeerror.txt").value_or(""), "judge error: " + Said + "\n");
  // Tests that the file is absent, not merely empty, so no value_or here: a judge error must leave
  // no message meant for a judged answer.
  EXPECT_FALSE(ReadFile(feedback + "/judgemessage.txt"));
}

TEST_P(NoVerdictTest, CmsFailsTheEvaluation) {
  const auto r = RunProgram(Program("-cms"),
                            {dir_.Write("in", ""), dir_.Write("ans", "1"), dir_.Write("out", "1")});
  EXPECT_EQ(r.ExitCode, 1);
  // Nothing may stand on standard output, where a score could be taken for a result.
  EXPECT_EQ(r.Stdout, "");
  EXPECT_EQ(r.Stderr, "judge error: " + Said + "\n");
}

INSTANTIATE_TEST_SUITE_P(Levels, NoVerdictTest, ::testing::Values("O0", "O2"));

}  // namespace
