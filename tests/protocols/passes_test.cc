// A problem judged in several passes, with a runner that does what an ICPC
// judge does between passes: the nextpass.in of the pass before is the next
// pass's input, for the submission and the validator alike, and it is
// removed; the other feedback files stay.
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
  // The first pass, with the commands as the test's input and the team's
  // output.
  RunResult Pass(const std::string& commands, const std::string& output = "") {
    return RunProgram(Program + "-icpc",
                      {dir_.Write("input", commands), dir_.Write("answer", "1"), feedback_ + "/"},
                      testing_support::ErrorSink::Pipe, dir_.Write("output", output));
  }
  // The judge's step between passes and the next pass: nextpass.in moved
  // away, and given as the pass's input.
  RunResult NextPass() {
    const std::string next = feedback_ + "/nextpass.in", input = dir_.File("pass-input");
    EXPECT_TRUE(ReadFile(next));
    EXPECT_EQ(::rename(next.c_str(), input.c_str()), 0);
    return RunProgram(Program + "-icpc", {input, dir_.Write("answer", "1"), feedback_ + "/"},
                      testing_support::ErrorSink::Pipe, dir_.Write("output", ""));
  }
  std::optional<std::string> Feedback(const std::string& name) {
    return ReadFile(feedback_ + "/" + name);
  }
  // The feedback folder's hidden files: the library's own, none at the end.
  std::string Hidden() {
    return RunProgram("/bin/sh", {"-c", "cd '" + feedback_ + "' && ls -A | grep '^[.]' || true"})
        .Stdout;
  }
  TempDir dir_;
  std::string feedback_;
};

TEST_F(PassesTest, APassAsksForTheNextWithItsInput) {
  // Pass 2 runs what pass 1 wrote: given pass 1's input again, it would ask
  // for a third pass.
  auto r = Pass("team first\nnext team second\nnext passnumber\nfinishpass\n");
  EXPECT_EQ(r.ExitCode, 42);
  EXPECT_EQ(Feedback("nextpass.in"), "team second\npassnumber\n");
  EXPECT_EQ(Feedback("judgemessage.txt"), "ok: pass 1 done\n");
  r = NextPass();
  EXPECT_EQ(r.ExitCode, 42);
  // Each pass's messages after those of the pass before.
  EXPECT_EQ(Feedback("judgemessage.txt"), "ok: pass 1 done\nok: pass 2\n");
  EXPECT_EQ(Feedback("teammessage.txt"), "first\nsecond\n");
  EXPECT_FALSE(Feedback("nextpass.in"));
  // Nothing of the library's is left to misnumber a later run.
  EXPECT_EQ(Hidden(), "");
  EXPECT_EQ(Pass("passnumber\n").ExitCode, 42);
  EXPECT_EQ(Feedback("judgemessage.txt"), "ok: pass 1\n");
}

TEST_F(PassesTest, ThreePassesAndAnEmptyNextInput) {
  EXPECT_EQ(Pass("next next bogus\nnext finishpass\nfinishpass\n").ExitCode, 42);
  EXPECT_EQ(NextPass().ExitCode, 42);
  EXPECT_EQ(Feedback("nextpass.in"), "bogus\n");
  EXPECT_EQ(NextPass().ExitCode, 1);
  // The passes' lines stay; the judge error is judgeerror.txt's alone.
  EXPECT_EQ(Feedback("judgemessage.txt"), "ok: pass 1 done\nok: pass 2 done\n");
  EXPECT_EQ(Feedback("judgeerror.txt"), "judge error: unknown command bogus\n");
  EXPECT_EQ(Hidden(), "");
  EXPECT_EQ(Pass("finishpass\n").ExitCode, 42);
  EXPECT_EQ(Feedback("nextpass.in"), "");
}

TEST_F(PassesTest, APassPastTheLimitIsTheCheckersFault) {
  // Pass 2 of 2 may not ask for a third: the checker fails, as its own
  // fault, before a judge would call the package broken.
  EXPECT_EQ(
      Pass("limit 2\nnext limit 2\nnext next passnumber\nnext finishpass\nfinishpass\n").ExitCode,
      42);
  EXPECT_EQ(NextPass().ExitCode, 1);
  EXPECT_EQ(Feedback("judgeerror.txt"),
            "judge error: FinishPass: pass 3 is past the judge's limit of 2\n");
  EXPECT_FALSE(Feedback("nextpass.in"));
  EXPECT_EQ(Hidden(), "");
  // Under the limit it asks as before; a limit below 1 is the checker's fault.
  EXPECT_EQ(Pass("limit 3\nnext limit 3\nnext finishpass\nfinishpass\n").ExitCode, 42);
  EXPECT_EQ(NextPass().ExitCode, 42);
  EXPECT_TRUE(Feedback("nextpass.in"));
  EXPECT_EQ(Pass("limit 0\n").ExitCode, 1);
  EXPECT_EQ(Feedback("judgeerror.txt"), "judge error: SetPassLimit: not a limit: 0\n");
}

TEST_F(PassesTest, APassReadsWhatThePassBeforeKept) {
  // Pass 1 keeps a line for pass 2, which keeps nothing: pass 3 reads none.
  EXPECT_EQ(Pass("keep the test's x\nnext kept\nfinishpass\n").ExitCode, 42);
  EXPECT_EQ(Feedback("nextpass.in"), "kept\n");
  EXPECT_EQ(NextPass().ExitCode, 42);
  EXPECT_EQ(Feedback("judgemessage.txt"), "ok: pass 1 done\nok: kept \"the test's x\"\n");
  EXPECT_EQ(Hidden(), "");

  EXPECT_EQ(Pass("keep 1\nnext keep 2\nnext next kept\nnext finishpass\nfinishpass\n").ExitCode,
            42);
  EXPECT_EQ(NextPass().ExitCode, 42);
  EXPECT_EQ(NextPass().ExitCode, 42);
  EXPECT_EQ(Feedback("judgemessage.txt"), "ok: pass 1 done\nok: pass 2 done\nok: kept \"2\"\n");
  EXPECT_EQ(Pass("keep 1\nnext next kept\nnext finishpass\nfinishpass\n").ExitCode, 42);
  EXPECT_EQ(NextPass().ExitCode, 42);
  EXPECT_EQ(NextPass().ExitCode, 42);
  EXPECT_EQ(Feedback("judgemessage.txt"), "ok: pass 1 done\nok: pass 2 done\nok: kept \"\"\n");
  EXPECT_EQ(Hidden(), "");
  // A pass that keeps something and then rejects leaves nothing behind.
  EXPECT_EQ(Pass("keep x\nverdict 1\n").ExitCode, 43);
  EXPECT_EQ(Hidden(), "");
}

TEST_F(PassesTest, AKeptWordHoldsWhileTheAnswerIsRead) {
  // The kept word is the team's; the answer's must not overwrite it.
  EXPECT_EQ(Pass("keep wrong\nnext keptword\nfinishpass\n").ExitCode, 42);
  ASSERT_EQ(::rename((feedback_ + "/nextpass.in").c_str(), dir_.File("pass-input").c_str()), 0);
  const auto r = RunProgram(
      Program + "-icpc", {dir_.File("pass-input"), dir_.Write("answer", "right"), feedback_ + "/"},
      testing_support::ErrorSink::Pipe, dir_.Write("output", ""));
  EXPECT_EQ(r.ExitCode, 42);
  EXPECT_EQ(Feedback("judgemessage.txt"), "ok: pass 1 done\nok: kept wrong answer right\n");
}

TEST_F(PassesTest, ACheckerWritesFeedbackFilesOfItsOwn) {
  EXPECT_EQ(Pass("file judgeimage.svg <svg/>\npassnumber\n").ExitCode, 42);
  EXPECT_EQ(Feedback("judgeimage.svg"), "<svg/>");
  // Never a file outside the folder, nor one the library writes itself.
  for (const std::string name :
       {"../x", "a/b", "a\\b", "..", ".", "c:x", "score.txt", "score_multiplier.txt",
        "judgemessage.txt", "teammessage.txt", "judgeerror.txt", "nextpass.in", ".checklib-pass",
        ".checklib-data-2"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Pass("file " + name + " 1\npassnumber\n").ExitCode, 1);
    EXPECT_EQ(Feedback("judgeerror.txt"),
              "judge error: FeedbackFile: not a name for a file of the checker's own: \"" + name +
                  "\"\n");
    EXPECT_FALSE(ReadFile(dir_.File("x")));
    EXPECT_FALSE(Feedback("score.txt"));
  }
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
    EXPECT_EQ(Hidden(), "");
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
           {"keep x\nfinishpass\n", "NextPassData: this judge runs one pass only"},
           // Nor does a checker talk with the submission there.
           {"talk 1\n", "ContestantInput: this program is not an interactor"},
       }) {
    const std::string input = dir.Write("input", commands);
    const auto native = RunProgram(Program, {input, output, answer, dir.File("result")});
    EXPECT_EQ(native.ExitCode, 3);
    EXPECT_EQ(ReadFile(dir.File("result")), testing_support::ResultFile(3, "OBLOM", message));
    const auto cms = RunProgram(Program + "-cms", {input, answer, output});
    EXPECT_EQ(cms.ExitCode, 1);
    EXPECT_EQ(cms.Stderr, "judge error: " + message + "\n");
    const auto dmoj = RunProgram(Program + "-dmoj", {input, output, answer});
    EXPECT_EQ(dmoj.ExitCode, 3);
    EXPECT_EQ(dmoj.Stdout, message + "\n");
  }
  const auto firstPass =
      RunProgram(Program + "-cms", {dir.Write("input", "passnumber\n"), answer, output});
  EXPECT_EQ(firstPass.Stderr, "ok: pass 1\n");
  // Nothing kept, and no feedback folder to write to.
  const auto kept = RunProgram(Program + "-dmoj", {dir.Write("input", "kept\n"), output, answer});
  EXPECT_EQ(kept.Stdout, "kept \"\"\n");
  const auto file =
      RunProgram(Program, {dir.Write("input", "file x y\n"), output, answer, dir.File("result")});
  EXPECT_EQ(ReadFile(dir.File("result")), testing_support::ResultFile(0, "ok", "nofolder"));
}

}  // namespace
