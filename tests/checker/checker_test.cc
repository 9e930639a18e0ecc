// The built checker, run as a judge runs it, on small fixture files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "tests/support/support.h"

namespace {

using testing_support::Cp866;
using testing_support::ReadFile;
using testing_support::ResultFile;
using testing_support::RunChecker;
using testing_support::TempDir;

const char* const VerdictNames[] = {"ok", "Wrong Answer", "Wrong output format", "OBLOM"};

std::string Numbers(int count, int first = 1) {
  std::string line;
  for (int i = 0; i < count; ++i) line += (i ? " " : "") + std::to_string(first + i);
  return line;
}

struct Case {
  const char* Name;
  std::optional<std::string> Answer;  // nothing: the file does not exist
  std::optional<std::string> Output;
  int Number;           // the verdict's number in the result file
  std::string Comment;  // UTF-8; {ans} and {out} stand for the files' paths
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

class CheckerCaseTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    const Case& c = GetParam();
    input_ = dir_.Write("input", "ignored");
    answer_ = c.Answer ? dir_.Write("answer", *c.Answer) : dir_.File("answer");
    output_ = c.Output ? dir_.Write("output", *c.Output) : dir_.File("output");
    comment_ = c.Comment;
    Substitute("{ans}", answer_);
    Substitute("{out}", output_);
  }

  void Substitute(const std::string& key, const std::string& value) {
    for (size_t at; (at = comment_.find(key)) != std::string::npos;) comment_.replace(at, key.size(), value);
  }

  TempDir dir_;
  std::string input_, answer_, output_, comment_;
};

TEST_P(CheckerCaseTest, ReportsOnTheConsoleAndInTheExitCode) {
  const Case& c = GetParam();
  const auto r = RunChecker({input_, output_, answer_});
  EXPECT_EQ(r.Stderr, VerdictNames[c.Number] + comment_ + " \n");
  EXPECT_EQ(r.ExitCode, c.Number);
  EXPECT_EQ(r.Stdout, "");
}

TEST_P(CheckerCaseTest, ReportsInTheResultFile) {
  const Case& c = GetParam();
  const std::string result = dir_.File("result");
  const auto r = RunChecker({input_, output_, answer_, result});
  EXPECT_EQ(r.Stderr, "\n");
  EXPECT_EQ(r.ExitCode, c.Number == 3 ? 3 : 0);
  EXPECT_EQ(ReadFile(result), ResultFile(c.Number, VerdictNames[c.Number], Cp866(comment_)));
}

const std::string NotLong = " ожидалось дл. целое";

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckerCaseTest,
    ::testing::Values(
        Case{"Accepted", "1 2 3\r\n", "1 2 3\n", 0, "Ok"},
        Case{"BothEmpty", "", "", 0, "Ok"},
        Case{"OnlyBlanks", "\r\n\t \n", " \n\n\t", 0, "Ok"},
        Case{"BlankLinesAndTabsAround", "1 2 3", "\n\t 1 \t2  3\t\n\n\n", 0, "Ok"},
        Case{"IntegersEqualAcrossForms", "1 2 3 -1", "+1 002 $3 $FFFFFFFF", 0, "Ok"},
        Case{"Exactly5000", Numbers(5000), Numbers(5000) + "\r\n", 0, "Ok"},
        Case{"DataBehindEndMarker", "1 2", "1 2\x1A\n3", 0, "Ok"},
        Case{"MissingAnswerEmptyOutput", std::nullopt, "\n", 0, "Ok"},
        Case{"SecondLineAfterLf", "1 2 3", "1 2\n3", 2, "More than one line the file"},
        Case{"SecondLineAfterLoneCr", "1 2 3", "1 2\r3", 2, "More than one line the file"},
        Case{"SecondLineNotANumber", "1 2", "1 2 \t\r\n\r\nx", 2, "More than one line the file"},
        Case{"SecondLineInAnswer", "1 2\n3", "not read", 3, "More than one line the file ({ans})"},
        Case{"TooMany", Numbers(5000), Numbers(5001), 1, "Too many numbers in file"},
        Case{"TooManyWithBadLastToken", Numbers(5000), Numbers(5000) + " x", 2,
             "Вместо \"x\"" + NotLong},
        Case{"TooManyWithSecondLine", Numbers(5000), Numbers(6000) + "\n7", 2,
             "More than one line the file"},
        Case{"TooManyInAnswer", Numbers(5001), "1", 3, "Too many numbers in file ({ans})"},
        Case{"MoreInOutput", "5", "5 6", 1, "Wrong count: 2 <> 1"},
        Case{"FewerInOutput", "1 2", "9", 1, "Wrong count: 1 <> 2"},
        Case{"MissingAnswer", std::nullopt, "1 2 3", 1, "Wrong count: 3 <> 0"},
        Case{"WrongNumber", "1 2 3", "1 5 3", 1, "Wrong number [2]: 5 <> 2"},
        Case{"LowestPositionFirst", "1 2 3", "0 0 0", 1, "Wrong number [1]: 0 <> 1"},
        Case{"MinimumInMessage", "0", "-2147483648", 1, "Wrong number [1]: -2147483648 <> 0"},
        Case{"LastOf5000Differs", Numbers(5000), Numbers(4999) + " 0", 1,
             "Wrong number [5000]: 0 <> 5000"},
        Case{"WholeOutputReadBeforeComparing", "1 2 3", "1 9 x", 2, "Вместо \"x\"" + NotLong},
        Case{"BadTokenInOutput", "1", "1.0", 2, "Вместо \"1.0\"" + NotLong},
        Case{"OutOfRangeInOutput", "1", "2147483648", 2, "Вместо \"2147483648\"" + NotLong},
        Case{"TooLongToken", "1", std::string(256, '1'), 2, "Line too long"},
        Case{"LongestTokenIsRead", "7", std::string(254, '0') + "7", 0, "Ok"},
        Case{"BadTokenInAnswer", "1 zz", "1 2", 3, "Вместо \"zz\"" + NotLong + " ({ans})"},
        Case{"AnswerProblemBeforeOutputProblem", "x", "y", 3, "Вместо \"x\"" + NotLong + " ({ans})"},
        Case{"MissingOutput", "1", std::nullopt, 2, "Отсутствует файл {out}"},
        Case{"MissingOutputBeforeAnswerProblem", "x", std::nullopt, 2, "Отсутствует файл {out}"}),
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
  const auto r = RunChecker({dir_.File("none"), dir_.Write("out", "4 5"), spaced, ""});
  EXPECT_EQ(r.Stderr, "okOk \n");
  EXPECT_EQ(r.ExitCode, 0);

  // Names past 79 bytes open exactly the file they name.
  const std::string deep = dir_.Path() + "/" + std::string(100, 'd');
  ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0);
  const std::string output = deep + "/" + std::string(120, 'o');
  const std::string result = deep + "/" + std::string(120, 'r');
  const auto longNames = RunChecker({dir_.File("none"), output, spaced, result});
  EXPECT_EQ(longNames.ExitCode, 0);
  // The message keeps its first 255 bytes.
  EXPECT_EQ(ReadFile(result),
            ResultFile(2, "Wrong output format", (Cp866("Отсутствует файл ") + output).substr(0, 255)));
}

TEST_F(CheckerTest, MessagesKeep255BytesOfALongFileName) {
  const std::string deep = dir_.Path() + "/" + std::string(200, 'd');
  ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0);
  const std::string answer = deep + "/" + std::string(150, 'a');
  dir_.Write(std::string(200, 'd') + "/" + std::string(150, 'a'), "1\n2");
  const std::string result = dir_.File("result");
  const auto r = RunChecker({answer, dir_.Write("out", "1"), answer, result});
  EXPECT_EQ(r.ExitCode, 3);
  const std::string comment = ("More than one line the file (" + answer).substr(0, 255);
  EXPECT_EQ(ReadFile(result), ResultFile(3, "OBLOM", comment));
}

TEST_F(CheckerTest, ResultFileFailuresAreFailures) {
  ASSERT_EQ(::mkdir(dir_.File("folder").c_str(), 0755), 0);
  const std::string in = dir_.Write("in", ""), out = dir_.Write("out", "1"), ans = dir_.Write("ans", "1");
  for (const std::string& path : {dir_.File("missing/result"), dir_.File("folder"), std::string("/dev/full")}) {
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
  EXPECT_EQ(output.Stderr, "OBLOMОшибка чтения " + folder + " \n");
  EXPECT_EQ(output.ExitCode, 3);
  const auto answer = RunChecker({file, file, folder});
  EXPECT_EQ(answer.Stderr, "OBLOMОшибка чтения " + folder + " (" + folder + ") \n");
  EXPECT_EQ(answer.ExitCode, 3);
  // The input file is only opened: a folder there is read once, and fails too.
  const auto input = RunChecker({folder, file, file});
  EXPECT_EQ(input.Stderr, "OBLOMОшибка чтения " + folder + " (" + folder + ") \n");
}

}  // namespace
