// The library's own messages in English, for a program built to speak it:
// each system text turned over where it stands, the rest of the message kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/judge/start_up.h"
#include "tests/support/support.h"

// The library's own names, which a test reaches.
using namespace checklib;

namespace {

using testing_support::RunInChild;
using testing_support::TempDir;

// One run of the child: Output and Answer become its files, Body makes the failing read or gives
// the verdict, and Name labels the case when a check fails.
struct Case {
  const char* Name;
  std::string Output, Answer;
  void (*Body)();
  std::string Console;  // the expected console line, with the answer's path as @
};

void ReadOutputLong() { (void)OutputFile.ReadLong(); }
void ReadOutputInt64() { (void)OutputFile.ReadInt64(); }
void ReadOutputReal() { (void)OutputFile.ReadReal(); }
void ReadOutputStrict() { (void)OutputFile.ReadStrictLong(1, 9, "x"); }
void ReadOutputOneOf() { (void)OutputFile.ReadOneOf({"YES", "NO"}); }
void ReadAnswerLong() { (void)AnswerFile.ReadLong(); }
// Not a system text, so "fine" must come through unchanged; the empty output lets Ok stand.
void EndOk() { Finish(Ok, Compose("fine")); }

TEST(EnglishTest, TheSystemsTextsTurnedOverAndTheRestKept) {
  const Case cases[] = {
      {"integer", "x", "", ReadOutputLong,
       "Wrong output formatexpected an integer, found \"x\" \n"},
      {"int64", "1.5", "", ReadOutputInt64,
       "Wrong output formatexpected a 64-bit integer, found \"1.5\" \n"},
      {"real", "one", "", ReadOutputReal,
       "Wrong output formatexpected a real number, found \"one\" \n"},
      {"strict", "+1", "", ReadOutputStrict,
       "Wrong output formatexpected an integer in plain decimal, found \"+1\" \n"},
      {"one of", "MAYBE", "", ReadOutputOneOf,
       "Wrong output formatfound \"MAYBE\", expected one of: YES, NO \n"},
      {"the answer's", "", "y", ReadAnswerLong,
       "judge errorexpected an integer, found \"y\" (@) \n"},
      {"a setter's own", "", "", EndOk, "okfine \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TempDir dir;
    const std::vector<std::string> args = {dir.Write("in", ""), dir.Write("out", c.Output),
                                           dir.Write("ans", c.Answer)};
    // Each case has its own directory, so the answer's path is known only here. It replaces the
    // first @; a line without one is compared as it is.
    std::string expected = c.Console;
    const std::size_t at = expected.find('@');
    if (at != std::string::npos) expected.replace(at, 1, args[2]);
    EXPECT_EQ(RunInChild(args,
                         [&] {
                           // Comes before StartUp, since start-up can end the run with a message
                           // of its own that must be in English too, as the next test shows.
                           checklib_detail::UseEnglishMessages();
                           StartUp();
                           c.Body();
                           // Reached only if Body returns. Each Body is expected to end the run
                           // itself, so a read that accepted its bad token would print "read" here
                           // and fail the comparison.
                           Finish(Ok, Compose("read"));
                         })
                  .Stderr,
              expected);
  }
}

TEST(EnglishTest, StartUpsOwnFailures) {
  TempDir dir;
  // The output's path is named but never written, so the failure counts against the output and is
  // not a judge error.
  const auto missing =
      RunInChild({dir.Write("in", ""), dir.File("none"), dir.Write("ans", "")}, [] {
        checklib_detail::UseEnglishMessages();
        StartUp();
      });
  EXPECT_EQ(missing.Stderr, "Wrong output formatmissing file " + dir.File("none") + " \n");
  // One argument where three paths are needed: the usage text comes under the judge's own verdict.
  const auto usage = RunInChild({"one"}, [] {
    checklib_detail::UseEnglishMessages();
    StartUp();
  });
  EXPECT_EQ(usage.Stderr, "judge errorusage: INPUT-FILE OUTPUT-FILE ANSWER-FILE [Result_File] \n");
}

}  // namespace
