// The console on a terminal: colour sequences, the tone's BEL, the default
// colour at exit. The terminal is raw, so the bytes are exactly the program's.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/support.h"

namespace {

using testing_support::RunOnTerminal;
using testing_support::TempDir;

class TerminalTest : public ::testing::Test {
 protected:
  std::string Console(const std::string& answer, const std::string& output, bool result = false,
                      const std::string& resultPath = "") {
    std::vector<std::string> args = {dir_.Write("in", ""), dir_.Write("out", output),
                                     dir_.Write("ans", answer)};
    if (result) args.push_back(resultPath.empty() ? dir_.File("result") : resultPath);
    const auto r = RunOnTerminal(CHECKER_BINARY, args);
    last_exit_ = r.ExitCode;
    return r.Stderr;
  }

  TempDir dir_;
  int last_exit_ = -1;
};

TEST_F(TerminalTest, VerdictNameInItsColourThenTheMessageInTheDefault) {
  EXPECT_EQ(Console("1", "1"), "\x1b[92mok\x1b[39mOk \n");
  EXPECT_EQ(Console("1", "2"), "\x1b[91mWrong Answer\x1b[39mWrong number [1]: 2 <> 1 \n");
  EXPECT_EQ(last_exit_, 1);
  EXPECT_EQ(Console("1", "x"),
            "\x1b[91mWrong output format\x1b[39mВместо \"x\" ожидалось дл. целое \n");
}

TEST_F(TerminalTest, FailSoundsABelFirst) {
  EXPECT_EQ(Console("x", "1"), "\a\x1b[91mOBLOM\x1b[39mВместо \"x\" ожидалось дл. целое (" +
                                   dir_.File("ans") + ") \n");
  EXPECT_EQ(last_exit_, 3);
  EXPECT_EQ(Console("x", "1", true), "\a\n");
}

TEST_F(TerminalTest, WithAResultFileOnlyTheLineEndAndWrongAnswersColour) {
  EXPECT_EQ(Console("1", "1", true), "\n");
  EXPECT_EQ(Console("1", "2", true), "\x1b[91m\n\x1b[39m");
  EXPECT_EQ(last_exit_, 0);
  // The result file fails after the colour change: the terminal still ends
  // in its default colour.
  EXPECT_EQ(Console("1", "2", true, "/dev/full"), "\x1b[91m\a\n\x1b[39m");
  EXPECT_EQ(last_exit_, 3);
  // A failure whose result file fails too sounds the tone twice.
  EXPECT_EQ(Console("x", "1", true, "/dev/full"), "\a\a\n");
  EXPECT_EQ(last_exit_, 3);
}

TEST_F(TerminalTest, ContestantBytesNeverReachTheTerminalRaw) {
  const std::string console = Console("1", std::string("\x1b]0;pwned\x07\x1b[2J\x9b", 15));
  EXPECT_EQ(console,
            "\x1b[91mWrong output format\x1b[39mВместо \"←]0;pwned•←[2JЫ\" ожидалось дл. целое \n");
}

// checker-cms at a terminal writes its line through the console, as the
// other programs do (on Windows, what makes it readable on a console): the
// same bytes, with no colour, and nothing of a contestant's raw.
TEST_F(TerminalTest, TheCmsLineGoesThroughTheConsoleUnchanged) {
  const auto r = RunOnTerminal(
      testing_support::CmsBinary,
      {dir_.Write("in", ""), dir_.Write("ans", "1"), dir_.Write("out", std::string("\x1b[2J", 4))});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Stderr,
            "Wrong output format: line 1, column 1: expected an integer, found \"←[2J\"\n");
}

}  // namespace
