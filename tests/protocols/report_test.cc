// What a checker tells its judge beyond a verdict (a partial score, a message
// for the team), as each form reports it: native, ICPC, CMS and DMOJ.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/cases.h"
#include "tests/support/support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::TempDir;

// Each judge's form is a separate program, named by adding -icpc, -cms or -dmoj to this path; the
// bare path is the native form. CHECKER_DIR must be a string literal, since it is joined to the
// text beside it at compile time.
const std::string Program = CHECKER_DIR "/judge-checker";
// Expected texts below are built from this, so it must equal the comment the driver gives with its
// verdicts and scores. It has to stay above Partial and the case tables: globals of one file are
// initialized in the order they are written.
const std::string Note = "the jury's note";

// One run of the driver and what each of the four forms must report for it. Rows fill the fields
// by position, so a field moved or added here means changing every row of Cases.
struct ReportCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores, as gtest demands.
  const char* Name;
  const char* Commands;  // the driver checker's input
  const char* Output;    // the team's output
  // Native: the result file's number and comment.
  int NativeNumber;
  // Kept here as UTF-8; the tests turn it into code page 866 before comparing it with the result
  // file.
  std::string NativeComment;
  // ICPC: exit code, judgemessage.txt, teammessage.txt, score_multiplier.txt.
  int IcpcExit;
  std::string JudgeMessage;
  // std::nullopt demands that the file is not there at all, which is not the same as an empty
  // file.
  std::optional<std::string> TeamMessage, ScoreMultiplier;
  // CMS: exit code, standard output, standard error.
  int CmsExit;
  // The outcome is the score itself. A wrong answer still exits with 0 in this table, so "0.0" is
  // what tells it from an accept.
  std::string CmsOutcome, CmsError;
  // DMOJ: exit code, standard output, standard error.
  int DmojExit;
  // The feedback is the team's message when the checker gave one, else the jury's comment. The
  // error stream holds "partial x/y" beside exit code 7 and is empty for the other rows.
  std::string DmojFeedback, DmojError;
};

const std::string Partial = "Partial score 0.5: " + Note;
// The judges' forms speak English; the native one keeps the system's texts.
const std::string NoNumber =
    "Wrong output format: line 1, column 1: expected an integer, found \"\"";
// The judges' forms put the place before the text; the native result has the text alone, which is
// why the rows below spell the two apart.
const std::string ExtraAt = "line 1, column 1: Extra information in output file";

// A score strictly between 0 and 1 is an accept with a share: 0.25 gives ICPC exit code 42 and a
// multiplier of 0.25, CMS 0.25, and DMOJ exit code 7 with 1/4. The ends are plain verdicts with no
// multiplier: 1 is ok, 0 a wrong answer. The multiplier file has no exponent even for 1e-12, while
// CMS's line may have one. DMOJ's fraction for 1e-12 is over 2^92, so it is the double's exact
// value.
const ReportCase Cases[] = {
    {"PartialScore", "score 0.5\n", "", 1, Partial, 42, Partial + "\n", std::nullopt, "0.5\n", 0,
     "0.5\n", Partial + "\n", 7, Note + "\n", "partial 1/2\n"},
    {"PartialScoreWithATeamMessage", "team well done\nscore 0.25\n", "", 1,
     "Partial score 0.25: " + Note, 42, "Partial score 0.25: " + Note + "\n", "well done\n",
     "0.25\n", 0, "0.25\n", "well done\nADMIN_MESSAGE: Partial score 0.25: " + Note + "\n", 7,
     "well done\n", "partial 1/4\n"},
    {"FullScoreIsOk", "score 1\n", "", 0, Note, 42, "ok: " + Note + "\n", std::nullopt,
     std::nullopt, 0, "1.0\n", "ok: " + Note + "\n", 0, Note + "\n", ""},
    {"ZeroScoreIsAWrongAnswer", "score 0\n", "", 1, Note, 43, "Wrong Answer: " + Note + "\n",
     std::nullopt, std::nullopt, 0, "0.0\n", "Wrong Answer: " + Note + "\n", 1, Note + "\n", ""},
    {"ATinyScoreStaysAboveZero", "score 1e-12\n", "", 1, "Partial score 1e-12: " + Note, 42,
     "Partial score 1e-12: " + Note + "\n", std::nullopt, "0.000000000001\n", 0, "1e-12\n",
     "Partial score 1e-12: " + Note + "\n", 7, Note + "\n",
     "partial 4951760157141521/4951760157141521099596496896\n"},
    {"DataLeftAfterAScoreIsExtraData", "score 0.5\n", "7", 2, "Extra information in output file",
     43, "Wrong output format: " + ExtraAt + "\n", std::nullopt, std::nullopt, 0, "0.0\n",
     "Wrong output format: " + ExtraAt + "\n", 2, ExtraAt + "\n", ""},
    {"ATeamMessageWithAVerdict", "team try again\nverdict 1\n", "", 1, Note, 43,
     "Wrong Answer: " + Note + "\n", "try again\n", std::nullopt, 0, "0.0\n",
     "try again\nADMIN_MESSAGE: Wrong Answer: " + Note + "\n", 1, "try again\n", ""},
    {"TheJurysOwnLinesBeforeTheVerdictsLine", "jury first\njury second\nverdict 1\n", "", 1, Note,
     43, "first\nsecond\nWrong Answer: " + Note + "\n", std::nullopt, std::nullopt, 0, "0.0\n",
     "Wrong Answer: " + Note + "\nfirst\nsecond\n", 1, Note + "\n", ""},
    {"TheJurysLinesNeverTheTeams", "team hi\njury for the jury\nverdict 0\n", "", 0, Note, 42,
     "for the jury\nok: " + Note + "\n", "hi\n", std::nullopt, 0, "1.0\n",
     "hi\nADMIN_MESSAGE: ok: " + Note + "\nfor the jury\n", 0, "hi\n", ""},
    // A setter's UTF-8 as itself where the judge reads UTF-8 (CMS's first
    // line cannot hold U+00A9); the native form has no team message.
    {"TextOutsideTheCodePageAsItself", "team 日本 ошибка ©\njury 中文\nverdict 1\n", "", 1, Note,
     43, "中文\nWrong Answer: " + Note + "\n", "日本 ошибка ©\n", std::nullopt, 0, "0.0\n",
     "日本 ошибка \\xC2\\xA9\nADMIN_MESSAGE: Wrong Answer: " + Note + "\n中文\n", 1,
     "日本 ошибка ©\n", ""},
    // Every character CMS would refuse on its line, a byte's glyph or a
    // text's own UTF-8, as \xHH; the jury's lines as they are.
    {"WhatCmsRefusesIsEscaped", "team «a» § ¶ ° ±\njury «b»\nverdict 1\n", "", 1, Note, 43,
     "«b»\nWrong Answer: " + Note + "\n", "«a» § ¶ ° ±\n", std::nullopt, 0, "0.0\n",
     "\\xC2\\xABa\\xC2\\xBB \\xC2\\xA7 \\xC2\\xB6 \\xF8 \\xC2\\xB1\nADMIN_MESSAGE: Wrong Answer: " +
         Note + "\n«b»\n",
     1, "«a» § ¶ ° ±\n", ""},
    {"TheLibrarysOwnMessageStaysTheJurys", "team hi\nread\nverdict 0\n", "", 2,
     "Вместо \"\" ожидалось дл. целое", 43, NoNumber + "\n", "hi\n", std::nullopt, 0, "0.0\n",
     "hi\nADMIN_MESSAGE: " + NoNumber + "\n", 2, "hi\n", ""},
};

// A judge error, whatever the checker gave the team: none of it reaches them.
struct FailCase {
  const char* Name;
  const char* Commands;
  // A text that ends in an open bracket is only a beginning: the test adds the answer file's path
  // and the closing bracket, as the path is not known until the run.
  std::string Message;
  std::string Where = {};    // before the message but in the native form
  // When not empty it must end in an open bracket too, since the test adds the path to it without
  // looking.
  std::string English = {};  // the message in the judges' forms, when not the same
};
// The range checks are tried from both sides, and with nan, which a check written as "below 0 or
// above 1" would let through because both comparisons are false. A maximum of 0 is refused even
// with 0 points, which leave no share to compute, and so is an infinite one. The rows with "team
// secret" set a team message first, so the test can see that it is dropped.
const FailCase FailCases[] = {
    {"AScoreAboveOne", "score 1.5\n", "FinishScore: the score is not in [0, 1]: 1.5"},
    {"ANegativeScore", "team secret\nscore -0.25\n",
     "FinishScore: the score is not in [0, 1]: -0.25"},
    {"ANotANumberScore", "team secret\nscore nan\n",
     "FinishScore: the score is not in [0, 1]: nan"},
    {"ABrokenAnswer", "team secret\nanswer\n", "Вместо \"x\" ожидалось дл. целое (",
     "line 1, column 1: ", "expected an integer, found \"x\" ("},
    {"PointsAboveTheMaximum", "points 11 10\n",
     "FinishPoints: the points are not in [0, maximum]: 11 of 10"},
    {"NegativePoints", "team secret\npoints -1 10\n",
     "FinishPoints: the points are not in [0, maximum]: -1 of 10"},
    {"NoMaximum", "points 0 0\n", "FinishPoints: the points are not in [0, maximum]: 0 of 0"},
    {"AnEndlessMaximum", "points 1 inf\n",
     "FinishPoints: the points are not in [0, maximum]: 1 of inf"},
};

// Points: score.txt in the ICPC form, which the judges of the format read,
// never beside a multiplier; their share of the maximum elsewhere.
struct PointsCase {
  const char* Commands;
  const char* Output;
  int IcpcExit;
  // std::nullopt for a reject: score.txt must then be missing, not hold a 0.
  std::optional<std::string> ScoreFile;
  // The native comment shows both the share and the points it came from, except where the verdict
  // is full or zero and the note stands alone.
  std::string NativeComment, CmsOutcome;
  int DmojExit;
  std::string DmojError;
};
// DMOJ's finest share, 1/2^1023.
const std::string FinestShare =
    "partial 1/"
    "898846567431157953864652595394512366808988489471153286367150405788663379027504815663542386"
    "612037680105600569399356966788293948844072083112464237153197370621888839467124327426381511"
    "098006230470597265414760425028844190753411712314407369565552704136185816752553422931491199"
    "73622969239858152417678164812112068608"
    "\n";
// For 2.5 of 10 the ICPC form writes the points, 2.5, and the others the share, 2.5 / 10 = 0.25.
// Points of 0 are a reject without a score file, and the full 10 of 10 is a plain ok with exit
// code 0 in DMOJ. In the row of 1e-300 of 1e300 the true share, 1e-600, is too small for a double
// and would become 0, turning an accept into a reject; 5e-324, the least double above 0, is
// reported instead.
const PointsCase PointsCases[] = {
    {"points 2.5 10\n", "", 42, "2.5\n", "Partial score 0.25 (2.5 of 10 points): " + Note, "0.25\n",
     7, "partial 1/4\n"},
    {"points 10 10\n", "", 42, "10\n", Note, "1.0\n", 0, ""},
    {"points 0 10\n", "", 43, std::nullopt, Note, "0.0\n", 1, ""},
    {"points 1e20 1e20\n", "", 42, "100000000000000000000\n", Note, "1.0\n", 0, ""},
    {"points 0.0000003 1\n", "", 42, "0.0000003\n",
     "Partial score 3e-07 (3e-07 of 1 points): " + Note, "3e-07\n", 7,
     "partial 2833419889721787/9444732965739290427392\n"},
    // Every digit of a value however long, never cut into another number;
    // DMOJ's share of 5e-324 rounded up to the finest it is given.
    {"points 1e308 1e308\n", "", 42, "1" + std::string(308, '0') + "\n", Note, "1.0\n", 0, ""},
    {"points 5e-324 1\n", "", 42, "0." + std::string(323, '0') + "5\n",
     "Partial score 5e-324 (5e-324 of 1 points): " + Note, "5e-324\n", 7, FinestShare},
    // Points above 0 earn a share above 0 where it underflows: the least.
    {"points 1e-300 1e300\n", "", 42, "0." + std::string(299, '0') + "1\n",
     "Partial score 5e-324 (1e-300 of 1e+300 points): " + Note, "5e-324\n", 7, FinestShare},
    // Data left after the points: a reject, with no score.
    {"points 5 10\n", "7", 43, std::nullopt, "Extra information in output file", "0.0\n", 2, ""},
};

TEST(ShownBytesTest, ANulInAShownTokenIsNoBlank) {
  TempDir dir;
  const std::string input = dir.Write("input", "read\n"), answer = dir.Write("answer", "1\n");
  // The length is given because a string made from a bare literal would end at the NUL. The
  // literal is in two pieces because "\02" in one would be read as a single octal escape, not as a
  // NUL and a 2.
  const std::string output = dir.Write("output", std::string("1\0"
                                                             "2",
                                                             3));
  // The NUL is shown as the visible sign U+2400, so the token does not look like 12 or like two
  // tokens.
  const std::string message = "line 1, column 1: expected an integer, found \"1␀2\"";
  const std::string feedback = dir.File("feedback");
  ASSERT_EQ(::mkdir(feedback.c_str(), 0755), 0);
  EXPECT_EQ(RunProgram(Program + "-icpc", {input, answer, feedback + "/"},
                       testing_support::ErrorSink::Pipe, output)
                .ExitCode,
            43);
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), "Wrong output format: " + message + "\n");
  EXPECT_EQ(RunProgram(Program + "-cms", {input, answer, output}).Stderr,
            "Wrong output format: " + message + "\n");
  EXPECT_EQ(RunProgram(Program + "-dmoj", {input, output, answer}).Stdout, message + "\n");
}

// A token's UTF-8 as itself, its bytes that are no visible character as
// their glyphs, as in the native form.
TEST(ShownBytesTest, ATokensUtf8AsItself) {
  TempDir dir;
  const std::string input = dir.Write("input", "read\n"), answer = dir.Write("answer", "1\n");
  // The three escaped bytes are U+200B, a space of no width. Nothing of it could be seen in a
  // message, so its bytes are expected as their code page 866 glyphs: E2 is т, 80 is А, 8B is Л.
  // The last escape ends where it should because the next character is no hexadecimal digit; a
  // letter from a to f there would be taken into it.
  const std::string output = dir.Write("output", "日本\xE2\x80\x8B©");
  const std::string message = "line 1, column 1: expected an integer, found \"日本тАЛ©\"";
  const std::string feedback = dir.File("feedback");
  ASSERT_EQ(::mkdir(feedback.c_str(), 0755), 0);
  EXPECT_EQ(RunProgram(Program + "-icpc", {input, answer, feedback + "/"},
                       testing_support::ErrorSink::Pipe, output)
                .ExitCode,
            43);
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), "Wrong output format: " + message + "\n");
  // Only CMS escapes the ©, as its two UTF-8 bytes; the glyphs for the invisible character pass
  // there unchanged.
  EXPECT_EQ(RunProgram(Program + "-cms", {input, answer, output}).Stderr,
            "Wrong output format: line 1, column 1: expected an integer, found "
            "\"日本тАЛ\\xC2\\xA9\"\n");
  EXPECT_EQ(RunProgram(Program + "-dmoj", {input, output, answer}).Stdout, message + "\n");
}

TEST(PointsTest, ScoreTxtInTheIcpcFormAShareElsewhere) {
  for (const PointsCase& c : PointsCases) {
    SCOPED_TRACE(c.Commands);
    // A new folder for each case, so that a score.txt of the case before cannot pass for this
    // one's.
    TempDir dir;
    const std::string input = dir.Write("input", c.Commands), answer = dir.Write("answer", "1\n");
    const std::string output = dir.Write("output", c.Output);
    const std::string feedback = dir.File("feedback");
    ASSERT_EQ(::mkdir(feedback.c_str(), 0755), 0);
    // The forms take their files in different orders: ICPC gets input, answer and feedback folder,
    // with the team's output given apart from the arguments; native and DMOJ get input, output,
    // answer; CMS gets input, answer, output. Swapping two paths would still run, but judge the
    // wrong file.
    const auto icpc = RunProgram(Program + "-icpc", {input, answer, feedback + "/"},
                                 testing_support::ErrorSink::Pipe, output);
    EXPECT_EQ(icpc.ExitCode, c.IcpcExit);
    EXPECT_EQ(ReadFile(feedback + "/score.txt"), c.ScoreFile);
    EXPECT_FALSE(ReadFile(feedback + "/score_multiplier.txt"));
    const auto native = RunProgram(Program, {input, output, answer, dir.File("result")});
    const std::string result = ReadFile(dir.File("result")).value_or("");
    // Looked for with its line end, so that text added after the comment fails the test. What
    // stands before it in the result is not checked here.
    EXPECT_NE(result.find(testing_support::Cp866(c.NativeComment) + "\r\n"), std::string::npos)
        << result;
    EXPECT_EQ(RunProgram(Program + "-cms", {input, answer, output}).Stdout, c.CmsOutcome);
    const auto dmoj = RunProgram(Program + "-dmoj", {input, output, answer});
    EXPECT_EQ(dmoj.ExitCode, c.DmojExit);
    EXPECT_EQ(dmoj.Stderr, c.DmojError);
  }
}

// With the package's flag score_txt, for judges that read points from
// score.txt and nothing else, every accept writes them: an accept without
// points or a share without a maximum is the checker's fault, never a test
// given its full score. The flag changes nothing else.
TEST(PointsTest, UnderScoreTxtEveryAcceptGivesPoints) {
  // Rejects need no points, so "points 0 10" and "verdict 1" pass as without the flag. The accepts
  // fail in two ways: 0.5 is a share with no maximum to turn it into points, while a score of 1 is
  // already a plain ok and gets the same message as "verdict 0".
  struct {
    const char* Commands;
    int Exit;
    std::optional<std::string> ScoreFile, JudgeError;
  } const cases[] = {
      {"points 2.5 10\n", 42, "2.5\n", std::nullopt},
      {"points 10 10\n", 42, "10\n", std::nullopt},
      {"points 0 10\n", 43, std::nullopt, std::nullopt},
      {"verdict 1\n", 43, std::nullopt, std::nullopt},
      {"score 0.5\n", 1, std::nullopt,
       "judge error: score_txt: FinishScore has no maximum to give points of: use FinishPoints\n"},
      {"score 1\n", 1, std::nullopt,
       "judge error: score_txt: an accept without points, which FinishPoints gives\n"},
      {"verdict 0\n", 1, std::nullopt,
       "judge error: score_txt: an accept without points, which FinishPoints gives\n"},
      {"flags\n", 1, std::nullopt,
       "judge error: score_txt: an accept without points, which FinishPoints gives\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Commands);
    TempDir dir;
    const std::string feedback = dir.File("feedback");
    ASSERT_EQ(::mkdir(feedback.c_str(), 0755), 0);
    // The flag comes after the three fixed arguments, where the judge's own flags go.
    const auto icpc = RunProgram(
        Program + "-icpc",
        {dir.Write("input", c.Commands), dir.Write("answer", "1\n"), feedback + "/", "score_txt"},
        testing_support::ErrorSink::Pipe, dir.Write("output", ""));
    EXPECT_EQ(icpc.ExitCode, c.Exit);
    EXPECT_EQ(ReadFile(feedback + "/score.txt"), c.ScoreFile);
    EXPECT_FALSE(ReadFile(feedback + "/score_multiplier.txt"));
    EXPECT_EQ(ReadFile(feedback + "/judgeerror.txt"), c.JudgeError);
  }
}

// Shares from every binade, the ends of the range among them.
std::vector<double> Shares(std::uint64_t seed, int count) {
  // A fixed seed gives the same values in each run, as the standard fixes this generator's output,
  // so a failure can be repeated.
  std::mt19937_64 random(seed);
  // These are tried whatever the seed: the greatest double below 1, the least one above 0, the
  // least normal one, and values at 2^-970, the bound used by the DMOJ test below. They count
  // towards the number asked for.
  std::vector<double> values = {std::nextafter(1.0, 0.0),
                                0.999999999999,
                                5e-324,
                                1e-300,
                                2.2250738585072014e-308,
                                std::ldexp(1.0, -970),
                                std::ldexp(1.0, -971) * 3,
                                0.1,
                                1.0 / 3};
  while (static_cast<int>(values.size()) < count) {
    // Random bits rather than a random number from 0 to 1, which would hardly ever be tiny.
    // Clearing the top two bits makes the sign positive and keeps the exponent field at 1023 or
    // less, so neither an infinity nor a NaN can come up.
    const std::uint64_t bits = random() & ((std::uint64_t{1} << 62) - 1);  // in [0, 2)
    double value;
    // Copying the bytes is the defined way to read the bits as a double; a pointer cast would
    // break the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    // Drops 0 and the values from 1 up to 2, about one draw in 1024, so the loop soon ends.
    if (value > 0 && value < 1) values.push_back(value);
  }
  return values;
}

std::string Exact(double value) {
  // 17 significant digits are enough for any double to be read back as itself, so the driver gets
  // the very value the test compares with. The longest such text, with sign and exponent, is far
  // below 64 characters.
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

TEST(PointsTest, EveryScoreFileReadsBackAsTheSameValue) {
  TempDir dir;
  const std::string answer = dir.Write("answer", "1\n"), output = dir.Write("output", "");
  const std::string feedback = dir.File("feedback");
  ASSERT_EQ(::mkdir(feedback.c_str(), 0755), 0);
  int i = 0;
  for (const double share : Shares(7, 150)) {
    // Points of a maximum from anywhere in the range, and the share itself.
    const double maximum = std::ldexp(1.5, (i++ * 37) % 2000 - 1000);
    // The product is rounded and may reach 0: the third share, 5e-324, meets a maximum of 1.5 *
    // 2^-926.
    const double points = share * maximum;
    for (const auto& [commands, file, value] :
         std::vector<std::tuple<std::string, std::string, double>>{
             {"points " + Exact(points) + " " + Exact(maximum) + "\n", "score.txt", points},
             {"score " + Exact(share) + "\n", "score_multiplier.txt", share}}) {
      SCOPED_TRACE(commands);
      // Points that came out as 0 would be a reject, which writes no score file to read back.
      if (!(value > 0)) continue;
      const auto icpc =
          RunProgram(Program + "-icpc", {dir.Write("input", commands), answer, feedback + "/"},
                     testing_support::ErrorSink::Pipe, output);
      EXPECT_EQ(icpc.ExitCode, 42);
      // A missing file becomes an empty text, which passes the check of its characters but reads
      // as 0 and fails the next one. The folder serves the whole loop, so the file is removed
      // after each round, or a stale one could be read here.
      const std::string text = ReadFile(feedback + "/" + file).value_or("");
      // Only plain decimals: no sign, no exponent, no "inf".
      EXPECT_EQ(text.find_first_not_of("0123456789.\n"), std::string::npos) << text;
      // Exact equality is meant: the text must have enough digits to lead back to the same double,
      // not just to a near one.
      EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
      ::unlink((feedback + "/" + file).c_str());
    }
  }
}

TEST(PointsTest, DmojsShareIsAFractionStrictlyBetweenItsEnds) {
  TempDir dir;
  const std::string answer = dir.Write("answer", "1\n"), output = dir.Write("output", "");
  for (const double share : Shares(11, 150)) {
    SCOPED_TRACE(Exact(share));
    const auto dmoj = RunProgram(
        Program + "-dmoj", {dir.Write("input", "score " + Exact(share) + "\n"), output, answer});
    // Each share is strictly between 0 and 1, so not one may be rounded into a full accept or a
    // wrong answer.
    EXPECT_EQ(dmoj.ExitCode, 7);
    // DMOJ's coci reads ^partial (\d+)/(\d*[1-9]\d*)$.
    const std::string& line = dmoj.Stderr;
    // An assertion that stops the test, as the lines after it take the text apart by position; it
    // also makes sure the line is not empty before its last character is read.
    ASSERT_EQ(line.rfind("partial ", 0), 0u) << line;
    ASSERT_EQ(line.back(), '\n');
    const std::size_t slash = line.find('/');
    ASSERT_NE(slash, std::string::npos) << line;
    // 8 is the length of "partial ". In "partial 1/4" with its line end the slash is at 9 and the
    // size is 12, so x is 1 character from 8 and y is 12 - 9 - 2 = 1 character from 10.
    const std::string x = line.substr(8, slash - 8);
    const std::string y = line.substr(slash + 1, line.size() - slash - 2);
    // The numbers are compared as text because they may have hundreds of digits: the shorter is
    // the smaller, and equal lengths compare digit by digit. This holds only without leading
    // zeros.
    EXPECT_EQ((x + y).find_first_not_of("0123456789"), std::string::npos) << line;
    // Below the whole and above nothing; the share itself where the
    // denominator can hold it, else no less.
    EXPECT_TRUE(x.size() < y.size() || (x.size() == y.size() && x < y)) << line;
    // Catches an empty numerator as well as one of zeros.
    EXPECT_NE(x.find_first_not_of('0'), std::string::npos) << line;
    const double read = std::strtod(x.c_str(), nullptr) / std::strtod(y.c_str(), nullptr);
    // From 2^-970 up the fraction must give back the very share. Below it the denominator may be
    // too small to hold each digit, so the share may only be rounded up: 5e-324 comes back as
    // 1/2^1023, never as 0.
    if (share >= std::ldexp(1.0, -970)) {
      EXPECT_EQ(read, share) << line;
    } else {
      EXPECT_GE(read, share) << line;
    }
  }
}

class ReportTest : public ::testing::TestWithParam<ReportCase> {
 protected:
  std::string Input(const char* commands) { return dir_.Write("input", commands); }
  // gtest makes a new fixture for each case, so no case sees another's files.
  TempDir dir_;
};

TEST_P(ReportTest, InEveryForm) {
  const ReportCase& c = GetParam();
  const std::string input = Input(c.Commands), answer = dir_.Write("answer", "1\n");
  const std::string output = dir_.Write("output", c.Output);

  const std::string result = dir_.File("result");
  const auto native = RunProgram(Program, {input, output, answer, result});
  // The native form exits with 0 even for a reject; the verdict is in the result file. Only the
  // judge errors tested further down exit with 3.
  EXPECT_EQ(native.ExitCode, 0);
  // The number also picks the verdict's name from VerdictNames, so it must be a valid index there.
  EXPECT_EQ(ReadFile(result), testing_support::ResultFile(
                                  c.NativeNumber, testing_support::VerdictNames[c.NativeNumber],
                                  testing_support::Cp866(c.NativeComment)));

  const std::string feedback = dir_.File("feedback");
  ASSERT_EQ(::mkdir(feedback.c_str(), 0755), 0);
  const auto icpc = RunProgram(Program + "-icpc", {input, answer, feedback + "/"},
                               testing_support::ErrorSink::Pipe, output);
  EXPECT_EQ(icpc.ExitCode, c.IcpcExit);
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), c.JudgeMessage);
  EXPECT_EQ(ReadFile(feedback + "/teammessage.txt"), c.TeamMessage);
  EXPECT_EQ(ReadFile(feedback + "/score_multiplier.txt"), c.ScoreMultiplier);
  // A share alone must not leave points behind, and a normal verdict must not leave a judge error,
  // which would count before the message.
  EXPECT_FALSE(ReadFile(feedback + "/score.txt"));
  EXPECT_FALSE(ReadFile(feedback + "/judgeerror.txt"));

  const auto cms = RunProgram(Program + "-cms", {input, answer, output});
  EXPECT_EQ(cms.ExitCode, c.CmsExit);
  EXPECT_EQ(cms.Stdout, c.CmsOutcome);
  EXPECT_EQ(cms.Stderr, c.CmsError);

  const auto dmoj = RunProgram(Program + "-dmoj", {input, output, answer});
  EXPECT_EQ(dmoj.ExitCode, c.DmojExit);
  EXPECT_EQ(dmoj.Stdout, c.DmojFeedback);
  EXPECT_EQ(dmoj.Stderr, c.DmojError);
}

// Names each test after its row, as in Cases/ReportTest.InEveryForm/PartialScore, so a failure
// points to the row and one row can be run alone.
INSTANTIATE_TEST_SUITE_P(Cases, ReportTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

class ReportFailTest : public ::testing::TestWithParam<FailCase> {
 protected:
  TempDir dir_;
};

TEST_P(ReportFailTest, IsAJudgeErrorTheTeamNeverSees) {
  const FailCase& c = GetParam();
  // The answer is no number, so the "answer" command, which reads an integer from it, fails; the
  // other commands here fail by their own arguments.
  const std::string input = dir_.Write("input", c.Commands), answer = dir_.Write("answer", "x\n");
  const std::string output = dir_.Write("output", "");
  // A stream's failure names its file.
  const std::string message = c.Message.back() == '(' ? c.Message + answer + ")" : c.Message;
  const std::string judges = c.English.empty() ? message : c.English + answer + ")";
  const std::string line = "judge error: " + c.Where + judges + "\n";

  const std::string result = dir_.File("result");
  const auto native = RunProgram(Program, {input, output, answer, result});
  EXPECT_EQ(native.ExitCode, 3);
  EXPECT_EQ(ReadFile(result),
            testing_support::ResultFile(3, "OBLOM", testing_support::Cp866(message)));

  const std::string feedback = dir_.File("feedback");
  ASSERT_EQ(::mkdir(feedback.c_str(), 0755), 0);
  // The folder is given without the slash at its end that the tests above add; both ways must
  // work.
  const auto icpc = RunProgram(Program + "-icpc", {input, answer, feedback},
                               testing_support::ErrorSink::Pipe, output);
  EXPECT_EQ(icpc.ExitCode, 1);
  EXPECT_EQ(ReadFile(feedback + "/judgeerror.txt"), line);
  // With no message files at all, neither the jury's line nor the "secret" set before the failure
  // can be shown to the team.
  EXPECT_FALSE(ReadFile(feedback + "/judgemessage.txt"));
  EXPECT_FALSE(ReadFile(feedback + "/teammessage.txt"));
  EXPECT_FALSE(ReadFile(feedback + "/score_multiplier.txt"));

  const auto cms = RunProgram(Program + "-cms", {input, answer, output});
  EXPECT_EQ(cms.ExitCode, 1);
  // No outcome is printed, not even 0.0, so the failure cannot be taken for a score.
  EXPECT_EQ(cms.Stdout, "");
  EXPECT_EQ(cms.Stderr, line);

  const auto dmoj = RunProgram(Program + "-dmoj", {input, output, answer});
  EXPECT_EQ(dmoj.ExitCode, 3);
  // DMOJ gets the message without the words "judge error: "; the exit code of 3 says that.
  // Comparing the whole text also shows that the team's message is not in it.
  EXPECT_EQ(dmoj.Stdout, c.Where + judges + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportFailTest, ::testing::ValuesIn(FailCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

namespace {

// The arguments a judge passes, read by ReadJudgeFlags with the checker's own
// "mode M" beside the standard flags.
class JudgeFlagsTest : public ::testing::Test {
 protected:
  testing_support::RunResult Icpc(const std::vector<std::string>& flags) {
    // A new folder for each run, feedback1, feedback2 and so on: a judgeerror.txt left by an
    // earlier run would be read below in place of the new message.
    const std::string feedback = dir_.File("feedback" + std::to_string(++runs_));
    EXPECT_EQ(::mkdir(feedback.c_str(), 0755), 0);
    std::vector<std::string> args = {dir_.Write("input", "flags\n"), dir_.Write("answer", "1"),
                                     feedback};
    args.insert(args.end(), flags.begin(), flags.end());
    auto r = RunProgram(Program + "-icpc", args, testing_support::ErrorSink::Pipe,
                        dir_.Write("output", ""));
    // The message as BAPCtools reads it: judgeerror.txt first.
    const auto error = ReadFile(feedback + "/judgeerror.txt");
    // The program's real standard output is replaced by the message from the files, so the tests
    // below read Stdout for the ICPC verdict line.
    r.Stdout = error ? *error : ReadFile(feedback + "/judgemessage.txt").value_or("");
    return r;
  }
  TempDir dir_;
  int runs_ = 0;
};

TEST_F(JudgeFlagsTest, StandardFlagsAndTheCheckersOwn) {
  // float_tolerance sets both the absolute and the relative tolerance, so both show 1e-06, and
  // "mode fast" between the standard flags does not disturb them.
  auto r = Icpc({"case_sensitive", "mode", "fast", "float_tolerance", "1e-6"});
  EXPECT_EQ(r.ExitCode, 42);
  EXPECT_EQ(r.Stdout, "ok: case 1 space 0 abs 1e-06 rel 1e-06 mode fast first case_sensitive\n");
  // Only the relative tolerance is set here; the absolute one shows -1, the sign that it was not
  // given. A number may start with its point.
  r = Icpc({"float_relative_tolerance", ".5", "space_change_sensitive"});
  EXPECT_EQ(r.Stdout,
            "ok: case 0 space 1 abs -1 rel 0.5 mode none first float_relative_tolerance\n");
}

TEST_F(JudgeFlagsTest, AnyOtherArgumentIsAJudgeError) {
  // "mode" with no value after it is not the checker's flag and so counts as unknown. Hexadecimal
  // numbers and infinity are refused though strtod would read them. The last row conflicts
  // although the names differ: float_tolerance also sets the absolute tolerance, which was already
  // given.
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"bogus"}, "an unknown argument: bogus"},
      {{"mode"}, "an unknown argument: mode"},
      {{"float_tolerance"}, "a missing tolerance for: float_tolerance"},
      {{"float_tolerance", "-1"}, "a missing or malformed tolerance for: float_tolerance"},
      {{"float_tolerance", "0x10"}, "a missing or malformed tolerance for: float_tolerance"},
      {{"float_relative_tolerance", "0x1p-4"},
       "a missing or malformed tolerance for: float_relative_tolerance"},
      {{"float_tolerance", "infinity"}, "a missing or malformed tolerance for: float_tolerance"},
      {{"float_absolute_tolerance", "1", "float_tolerance", "1"},
       "a tolerance given twice: float_tolerance"},
  };
  for (const auto& [flags, message] : bad) {
    const auto r = Icpc(flags);
    EXPECT_EQ(r.ExitCode, 1) << message;
    EXPECT_EQ(r.Stdout, "judge error: judge argument: " + message + "\n");
  }
}

TEST_F(JudgeFlagsTest, CmsTaskTypeIsAnArgumentNotAFlag) {
  // The fourth argument would be an unknown one in the ICPC form. Here it leaves the flags at
  // their defaults, yet the checker can still read it, as "first batch" shows.
  const auto r =
      RunProgram(Program + "-cms", {dir_.Write("input", "flags\n"), dir_.Write("answer", "1"),
                                    dir_.Write("output", ""), "batch"});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Stderr, "ok: case 0 space 0 abs -1 rel -1 mode none first batch\n");
}

}  // namespace
