// The built checker, run as a judge runs it, on small fixture files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "tests/support/cases.h"
#include "tests/support/support.h"

namespace {

using testing_support::Case;
using testing_support::Cp866;
using testing_support::ReadFile;
using testing_support::ResultFile;
using testing_support::RunChecker;
using testing_support::TempDir;
using testing_support::VerdictNames;

// Runs the built checker on files in a temporary folder and compares its console text, exit code
// and result file with what is expected. The first fixture takes its cases from a shared table and
// runs each both ways; the second sets up its own files for argument counts, long paths and
// failures. Without a result file, the verdict goes to the console and its number is the exit
// code. With one, the verdict goes to that file and the console gets only a line end.
class CheckerCaseTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    const Case& c = GetParam();
    input_ = dir_.Write("input", "ignored");
    answer_ = dir_.WriteIfAny("answer", c.Answer);
    output_ = dir_.WriteIfAny("output", c.Output);
    // The expected comment can name these files, so it is built last, once both paths are set.
    comment_ = testing_support::CommentFor(c, answer_, output_);
  }

  TempDir dir_;
  std::string input_, answer_, output_, comment_;
};

TEST_P(CheckerCaseTest, ReportsOnTheConsoleAndInTheExitCode) {
  const Case& c = GetParam();
  const auto r = RunChecker({input_, output_, answer_});
  // Name and comment stand together with no separator, and a blank comes before the line end, as
  // in "okOk \n".
  EXPECT_EQ(r.Stderr, VerdictNames[c.Number] + comment_ + " \n");
  EXPECT_EQ(r.ExitCode, c.Number);
  EXPECT_EQ(r.Stdout, "");
}

TEST_P(CheckerCaseTest, ReportsInTheResultFile) {
  const Case& c = GetParam();
  const std::string result = dir_.File("result");
  const auto r = RunChecker({input_, output_, answer_, result});
  EXPECT_EQ(r.Stderr, "\n");
  // A wrong answer, number 1, exits 0 here; only a failure keeps its 3.
  EXPECT_EQ(r.ExitCode, c.Number == 3 ? 3 : 0);
  EXPECT_EQ(ReadFile(result), ResultFile(c.Number, VerdictNames[c.Number], Cp866(comment_)));
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckerCaseTest,
                         ::testing::ValuesIn(testing_support::CheckerCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

class CheckerTest : public ::testing::Test {
 protected:
  TempDir dir_;
};

TEST_F(CheckerTest, WrongArgumentCountGivesTheUsageMessage) {
  const std::string usage =
      "OBLOMПрорамма должна запускаться с параметрами: <INPUT-FILE> <OUTPUT-FILE> "
      "<ANSWER-FILE> [<Result_File>] \n";
  const std::string a = dir_.Write("a", "1");
  const std::string result = dir_.File("result");
  // Three or four arguments are accepted, as the runs after the loop show; 0, 1, 2, 5 and 6 are
  // refused. The last two name result in fourth place, and it still must not appear.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {}, {a}, {a, a}, {a, a, a, result, "fifth"}, {a, a, a, result, "5", "6"}}) {
    SCOPED_TRACE(args.size());
    const auto r = RunChecker(args);
    EXPECT_EQ(r.Stderr, usage);
    EXPECT_EQ(r.ExitCode, 3);
    EXPECT_FALSE(ReadFile(result)) << "the usage failure never writes a result file";
  }
  EXPECT_EQ(RunChecker({a, a, a}).ExitCode, 0);
  EXPECT_EQ(RunChecker({a, a, a, result}).ExitCode, 0);
  EXPECT_EQ(ReadFile(result), ResultFile(0, "ok", "Ok"));
}

TEST_F(CheckerTest, ArgumentsAreWholePaths) {
  // A blank inside an argument, and an empty fourth argument that names no file.
  const std::string spaced = dir_.Write("my answer", "4 5");
  // The input file need not exist: a missing one leaves the verdict ok.
  const auto r = RunChecker({dir_.File("none"), dir_.Write("out", "4 5"), spaced, ""});
  EXPECT_EQ(r.Stderr, "okOk \n");
  EXPECT_EQ(r.ExitCode, 0);

  // Names past 79 bytes open exactly the file they name.
  const std::string deep = dir_.Path() + "/" + std::string(100, 'd');
  ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0);
  const std::string output = deep + "/" + std::string(120, 'o');
  const std::string result = deep + "/" + std::string(120, 'r');
  // No output file is written, so the verdict is 2, yet the exit code is 0 because a result file
  // is named.
  const auto longNames = RunChecker({dir_.File("none"), output, spaced, result});
  EXPECT_EQ(longNames.ExitCode, 0);
  // The message keeps its first 255 bytes.
  EXPECT_EQ(ReadFile(result), ResultFile(2, "Wrong output format",
                                         (Cp866("Отсутствует файл ") + output).substr(0, 255)));
}

TEST_F(CheckerTest, MessagesKeep255BytesOfALongFileName) {
  const std::string deep = dir_.Path() + "/" + std::string(200, 'd');
  ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0);
  const std::string answer = deep + "/" + std::string(150, 'a');
  dir_.Write(std::string(200, 'd') + "/" + std::string(150, 'a'), "1\n2");
  const std::string result = dir_.File("result");
  const auto r = RunChecker({answer, dir_.Write("out", "1"), answer, result});
  EXPECT_EQ(r.ExitCode, 3);
  // The prefix is 29 bytes and the two long names add 350, so the cut always falls before the
  // closing bracket.
  const std::string comment = ("More than one line the file (" + answer).substr(0, 255);
  EXPECT_EQ(ReadFile(result), ResultFile(3, "OBLOM", comment));
}

TEST_F(CheckerTest, ResultFileFailuresAreFailures) {
  ASSERT_EQ(::mkdir(dir_.File("folder").c_str(), 0755), 0);
  const std::string in = dir_.Write("in", ""), out = dir_.Write("out", "1"),
                    ans = dir_.Write("ans", "1");
  // The parent folder is missing, the path is itself a folder, or, with /dev/full, the open
  // succeeds and the write finds no space. Output and answer match, so the 3 can come only from
  // the result file.
  for (const std::string& path :
       {dir_.File("missing/result"), dir_.File("folder"), std::string("/dev/full")}) {
    SCOPED_TRACE(path);
    const auto r = RunChecker({in, out, ans, path});
    EXPECT_EQ(r.Stderr, "\n");
    EXPECT_EQ(r.ExitCode, 3);
  }
}

TEST_F(CheckerTest, ReadFailuresInOutputAndAnswer) {
  const std::string folder = dir_.Path();
  const std::string file = dir_.Write("f", "1");
  const auto output = RunChecker({file, folder, file});
  // A folder in place of the output is a failure, 3, where a missing output is a format error, 2.
  // The path stands once here; for the answer it is repeated in brackets.
  EXPECT_EQ(output.Stderr, "OBLOMОшибка чтения " + folder + " \n");
  EXPECT_EQ(output.ExitCode, 3);
  const auto answer = RunChecker({file, file, folder});
  EXPECT_EQ(answer.Stderr, "OBLOMОшибка чтения " + folder + " (" + folder + ") \n");
  EXPECT_EQ(answer.ExitCode, 3);
  // The input file is only opened: a folder there is read once, and fails too.
  const auto input = RunChecker({folder, file, file});
  EXPECT_EQ(input.Stderr, "OBLOMОшибка чтения " + folder + " (" + folder + ") \n");
}

TEST_F(CheckerTest, AnUnreadableAnswerIsAFailureNotAnEmptyAnswer) {
  // Root reads any file whatever its mode; the platform's own test covers
  // the refusal there through its seam.
  if (::geteuid() == 0) GTEST_SKIP() << "root can read a file of mode 000";
  const std::string answer = dir_.Write("ans", "1 2 3");
  ASSERT_EQ(::chmod(answer.c_str(), 0), 0);
  // The output is empty on purpose: an answer wrongly taken as empty would match it and give ok,
  // hiding the refusal.
  const auto r = RunChecker({dir_.Write("in", ""), dir_.Write("out", ""), answer});
  EXPECT_EQ(r.ExitCode, 3);
  EXPECT_EQ(r.Stderr, "OBLOMОшибка чтения " + answer + " (" + answer + ") \n");
}

}  // namespace
