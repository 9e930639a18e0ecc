// checker-icpc as an ICPC-style judge calls it: the team's output on standard
// input, the verdict in the exit code and the feedback folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/cases.h"
#include "tests/support/support.h"

namespace {

using testing_support::Case;
using testing_support::IcpcBinary;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::TempDir;
// The judges' forms speak English.
constexpr const auto& VerdictNames = testing_support::EnglishVerdictNames;

class IcpcCaseTest : public ::testing::TestWithParam<Case> {};

TEST_P(IcpcCaseTest, VerdictInExitCodeAndFeedback) {
  // The case's number gives the verdict name and, below, decides which exit code and which
  // feedback file to expect.
  const Case c = testing_support::InEnglish(testing_support::ForValidator(GetParam()));
  // The team's output always exists here: it is standard input.
  if (!c.Output) GTEST_SKIP() << "the output comes from standard input";
  TempDir dir;
  const std::string answer = dir.WriteIfAny("answer", c.Answer);
  const std::string output = dir.Write("output", *c.Output);
  const std::string feedback = dir.File("feedback");
  // The folder has to exist before the run: the checker reports a missing one as a judge error and
  // does not create it.
  ASSERT_EQ(::mkdir(feedback.c_str(), 0755), 0);
  const std::string comment = testing_support::PlacedCommentFor(c, answer, output);
  const std::string line = std::string(VerdictNames[c.Number]) + ": " + comment + "\n";

  // The two trailing flags go with every case, yet the expected verdicts take no account of them,
  // so a flag that changed the judging would show here. The last argument is the file that becomes
  // standard input.
  const auto r = RunProgram(
      IcpcBinary,
      {dir.Write("input", "5\n"), answer, feedback, "case_sensitive", "space_change_sensitive"},
      testing_support::ErrorSink::Pipe, output);
  EXPECT_EQ(r.Stdout, "");
  if (c.Number == 3) {
    EXPECT_EQ(r.ExitCode, 1);
    // The reason in judgeerror.txt alone, which every judge shows once
    // (DOMjudge appends it to judgemessage.txt, which must not hold it too).
    EXPECT_EQ(ReadFile(feedback + "/judgeerror.txt"), line);
    EXPECT_FALSE(ReadFile(feedback + "/judgemessage.txt"));
  } else {
    // 42 accepts and 43 rejects; a wrong format and a wrong answer share 43, so only the message
    // tells them apart.
    EXPECT_EQ(r.ExitCode, c.Number == 0 ? 42 : 43);
    // An accepted output gets its line too, so the message file is expected for each verdict
    // except the judge's failure.
    EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), line);
    EXPECT_FALSE(ReadFile(feedback + "/judgeerror.txt"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, IcpcCaseTest, ::testing::ValuesIn(testing_support::CheckerCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

class IcpcTest : public ::testing::Test {
 protected:
  testing_support::RunResult Run(const std::vector<std::string>& args,
                                 const std::string& output = "1") {
    // The output is written under the name "team" for each run, so tests keep that name free for
    // it. The default "1" equals the answer most tests write, which makes the verdict ok unless a
    // test passes something else.
    return RunProgram(IcpcBinary, args, testing_support::ErrorSink::Pipe,
                      dir_.Write("team", output));
  }
  TempDir dir_;
};

TEST_F(IcpcTest, TooFewArgumentsIsAJudgeError) {
  const std::string a = dir_.Write("a", "1");
  // Only too few can be wrong: whatever follows the third argument counts as a flag.
  for (const auto& args : std::vector<std::vector<std::string>>{{}, {a}, {a, a}}) {
    const auto r = Run(args);
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(
        r.Stderr,
        "usage: checker-icpc judge_input judge_answer feedback_dir [flags ...] < team_output\n");
  }
}

TEST_F(IcpcTest, MessagesNameTheProgramAsItWasCalled) {
  const std::string renamed = dir_.File("sp-icpc");
  ASSERT_EQ(RunProgram("/bin/cp", {IcpcBinary, renamed}).ExitCode, 0);
  // Run is tied to IcpcBinary, so the renamed copy is started directly.
  const auto usage = RunProgram(renamed, {});
  EXPECT_EQ(usage.Stderr,
            "usage: sp-icpc judge_input judge_answer feedback_dir [flags ...] < team_output\n");
  // An empty string still counts as the third argument, so this call gets past the usage check and
  // reaches a message that starts with the program's name.
  const auto empty = RunProgram(renamed, {dir_.Write("in", ""), dir_.Write("ans", "1"), ""});
  EXPECT_EQ(empty.Stderr, "sp-icpc: judge error: the feedback folder is empty\n");
}

TEST_F(IcpcTest, ABrokenFeedbackFolderIsAJudgeError) {
  const std::string in = dir_.Write("in", ""), ans = dir_.Write("ans", "1");
  // A path that exists but is a plain file must fail just as a missing folder does.
  const std::string file = dir_.Write("plain-file", "");
  const std::string readOnly = dir_.File("read-only");
  ASSERT_EQ(::mkdir(readOnly.c_str(), 0555), 0);
  // /proc takes no new files, not even from root, who writes into a
  // read-only folder anyway.
  std::vector<std::string> broken = {dir_.File("missing"), file, "/proc"};
  // Root would write into the read-only folder and get a normal verdict, which would fail the
  // checks below, so that folder is tried only for other users.
  if (::geteuid() != 0) broken.push_back(readOnly);
  for (const std::string& feedback : broken) {
    SCOPED_TRACE(feedback);
    // Answer and output are both "1", so the judging itself succeeds and the exit code 1 can come
    // only from the feedback that was not written.
    const auto r = Run({in, ans, feedback});
    EXPECT_EQ(r.ExitCode, 1);
    // The message carries the verdict that could not be delivered, so that it is not lost with the
    // file.
    EXPECT_EQ(r.Stderr, "checker-icpc: judge error: cannot write " + feedback +
                            testing_support::TargetSeparator() +
                            "judgemessage.txt; the verdict was ok: Ok\n");
    // Here the answer file holds "x", which is no integer, and the folder is broken as well; the
    // exit code must still be 1.
    const auto failing = Run({in, dir_.Write("bad", "x"), feedback});
    EXPECT_EQ(failing.ExitCode, 1);
  }
}

TEST_F(IcpcTest, AnEmptyFeedbackFolderIsAJudgeError) {
  // An empty path would otherwise join into "/judgemessage.txt" at the root, hence a message of
  // its own.
  const auto r = Run({dir_.Write("in", ""), dir_.Write("ans", "1"), ""});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(r.Stderr, "checker-icpc: judge error: the feedback folder is empty\n");
}

TEST_F(IcpcTest, AFolderWithTrailingSlashesJoinsWithOne) {
  const std::string feedback = dir_.File("fb");
  ASSERT_EQ(::mkdir(feedback.c_str(), 0755), 0);
  // A path with doubled slashes opens the same file, so this run proves only that such a folder
  // works; the failing run below shows how the name is joined.
  const auto r = Run({dir_.Write("in", ""), dir_.Write("ans", "1"), feedback + "//"});
  EXPECT_EQ(r.ExitCode, 42);
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), "ok: Ok\n");
  // The folder is never made, so the error prints the joined path: "none/" must come out with one
  // separator before the file name.
  const auto broken = Run({dir_.Write("in", ""), dir_.Write("ans", "1"), dir_.File("none/")});
  EXPECT_EQ(broken.ExitCode, 1);
  EXPECT_EQ(broken.Stderr, "checker-icpc: judge error: cannot write " + dir_.File("none") +
                               testing_support::TargetSeparator() +
                               "judgemessage.txt; the verdict was ok: Ok\n");
  // A name shows its characters as themselves.
  const auto named = Run({dir_.Write("in", ""), dir_.Write("ans", "1"), dir_.File("中/")});
  EXPECT_EQ(named.ExitCode, 1);
  EXPECT_EQ(named.Stderr, "checker-icpc: judge error: cannot write " + dir_.File("中") +
                              testing_support::TargetSeparator() +
                              "judgemessage.txt; the verdict was ok: Ok\n");
}

// The bytes as the judge reads them: UTF-8 where they are UTF-8 (日), else
// a glyph a byte (the escape, the bell, and "при" in code page 866).
TEST_F(IcpcTest, FeedbackIsSafeText) {
  const std::string feedback = dir_.File("fb");
  ASSERT_EQ(::mkdir(feedback.c_str(), 0755), 0);
  // The answer is "1", so this token is refused as a non-integer and quoted in the feedback, which
  // is the text under test.
  const auto r = Run({dir_.Write("in", ""), dir_.Write("ans", "1"), feedback},
                     std::string("\x1b[2J\x07\xE6\x97\xA5\xAF\xE0\xA8", 11));
  EXPECT_EQ(r.ExitCode, 43);
  // The last two bytes, E0 A8, look like the start of a three-byte character but the output ends
  // there, so they are shown as single glyphs, while the complete E6 97 A5 stays 日.
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"),
            "Wrong output format: line 1, column 1: expected an integer, found \"←[2J•日при\"\n");
}

}  // namespace
