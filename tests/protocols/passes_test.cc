// A problem judged in several passes, with a runner that does what an ICPC
// judge does between passes: it takes the nextpass.in of the pass before as
// the submission's next input and removes it; the validator gets the test's
// input again, and the other feedback files stay.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "tests/support/support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::RunResult;
using testing_support::TempDir;

const std::string Program = CHECKER_DIR "/judge-checker";

class PassesTest : public ::testing::Test {
 protected:
  PassesTest() : feedback_(dir_.File("feedback")) {
    EXPECT_EQ(::mkdir(feedback_.c_str(), 0755), 0);
  }
  // One pass with the commands as the test's input and the team's output.
  RunResult Pass(const std::string& commands, const std::string& output = "") {
    return RunProgram(Program + "-icpc",
                      {dir_.Write("input", commands), dir_.Write("answer", "1"), feedback_ + "/"},
                      testing_support::ErrorSink::Pipe, dir_.Write("output", output));
  }
  // The judge's step between passes: the next input taken, the file removed.
  std::string TakeNextPass() {
    const std::optional<std::string> next = Feedback("nextpass.in");
    EXPECT_TRUE(next);
    ::unlink((feedback_ + "/nextpass.in").c_str());
    return next.value_or("");
  }
  std::optional<std::string> Feedback(const std::string& name) {
    return ReadFile(feedback_ + "/" + name);
  }
  TempDir dir_;
  std::string feedback_;
  int passes_ = 0;
};

TEST_F(PassesTest, APassAsksForTheNextWithItsInput) {
  const std::string test =
      "team first\nnext 42 $2A\nfinishpass\n== pass 2\nteam second\npassnumber\n";
  auto r = Pass(test);
  EXPECT_EQ(r.ExitCode, 42);
  EXPECT_EQ(Feedback("nextpass.in"), "42 $2A\n");
  EXPECT_EQ(Feedback("judgemessage.txt"), "ok: pass 1 done\n");
  EXPECT_EQ(TakeNextPass(), "42 $2A\n");
  r = Pass(test);
  EXPECT_EQ(r.ExitCode, 42);
  // Each pass's messages after those of the pass before.
  EXPECT_EQ(Feedback("judgemessage.txt"), "ok: pass 1 done\nok: pass 2\n");
  EXPECT_EQ(Feedback("teammessage.txt"), "first\nsecond\n");
  EXPECT_FALSE(Feedback("nextpass.in"));
  // Nothing of the library's is left to misnumber a later run.
  EXPECT_FALSE(Feedback(".checklib-pass"));
  EXPECT_EQ(Pass("passnumber\n").ExitCode, 42);
  EXPECT_EQ(Feedback("judgemessage.txt"), "ok: pass 1\n");
}

TEST_F(PassesTest, ThreePassesAndAnEmptyNextInput) {
  const std::string test = "next x\nfinishpass\n== pass 2\nfinishpass\n== pass 3\nbogus\n";
  EXPECT_EQ(Pass(test).ExitCode, 42);
  EXPECT_EQ(TakeNextPass(), "x\n");
  EXPECT_EQ(Pass(test).ExitCode, 42);
  EXPECT_EQ(TakeNextPass(), "");
  EXPECT_EQ(Pass(test).ExitCode, 1);
  EXPECT_EQ(Feedback("judgemessage.txt"),
            "ok: pass 1 done\nok: pass 2 done\nOBLOM: unknown command bogus\n");
  EXPECT_FALSE(Feedback(".checklib-pass"));
}

TEST_F(PassesTest, NoNextPassWithAnyOtherVerdict) {
  // The judge takes a nextpass.in beside a reject, or a judge error, for its
  // own error: the pass's input written so far is removed.
  for (const auto& [commands, output, exit] :
       std::vector<std::tuple<std::string, std::string, int>>{
           {"next x\nverdict 1\n", "", 43},
           {"next x\nfinishpass\n", "7", 43},  // data left: ExtraData
           {"next x\nanswer\n", "", 1},
       }) {
    SCOPED_TRACE(commands);
    EXPECT_EQ(Pass(commands, output).ExitCode, exit);
    EXPECT_FALSE(Feedback("nextpass.in"));
    EXPECT_FALSE(Feedback(".checklib-pass"));
  }
}

TEST_F(PassesTest, ABrokenPassRecordIsAJudgeError) {
  ASSERT_TRUE(dir_.Write("feedback/.checklib-pass", "two\n").size());
  const auto r = Pass("passnumber\n");
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(r.Stderr,
            "judge-checker-icpc: judge error: the feedback folder's .checklib-pass is not the "
            "library's\n");
}

TEST(PassesElsewhereTest, TheOtherFormsRunOnePass) {
  TempDir dir;
  const std::string answer = dir.Write("answer", "1"), output = dir.Write("output", "");
  for (const auto& [commands, message] : std::vector<std::pair<std::string, std::string>>{
           {"finishpass\n", "FinishPass: this judge runs one pass only"},
           {"next x\nfinishpass\n", "NextPassInput: this judge runs one pass only"},
       }) {
    const std::string input = dir.Write("input", commands);
    const auto native = RunProgram(Program, {input, output, answer, dir.File("result")});
    EXPECT_EQ(native.ExitCode, 3);
    EXPECT_EQ(ReadFile(dir.File("result")), testing_support::ResultFile(3, "OBLOM", message));
    const auto cms = RunProgram(Program + "-cms", {input, answer, output});
    EXPECT_EQ(cms.ExitCode, 1);
    EXPECT_EQ(cms.Stderr, "OBLOM: " + message + "\n");
    const auto dmoj = RunProgram(Program + "-dmoj", {input, output, answer});
    EXPECT_EQ(dmoj.ExitCode, 3);
    EXPECT_EQ(dmoj.Stdout, message + "\n");
  }
  const auto firstPass =
      RunProgram(Program + "-cms", {dir.Write("input", "passnumber\n"), answer, output});
  EXPECT_EQ(firstPass.Stderr, "ok: pass 1\n");
}

}  // namespace
