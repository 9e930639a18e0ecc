// tokencmp, the judges' standard token comparison: a table of cases for each
// rule, its argument errors, and a differential against a plain reference
// of the rules on generated pairs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::TempDir;

// Drives the built ICPC form of the comparison as a child process and checks its exit code, its
// message and the files it leaves in a feedback folder. Judge does one such run, and the table,
// the message tests and the generated pairs go through it, while tests that need a prepared folder
// or another form call RunProgram directly. For generated pairs the expected verdict comes from
// Reference, which works on whole strings through Split and IsFloat, so a disagreement points at
// one of two separate implementations. Each test owns a TempDir, and repeated runs in it reuse the
// same file names, so Judge must clear old feedback before every run.
const std::string Icpc = CHECKER_DIR "/tokencmp-icpc";

// One run's outcome. The tests expect exit code 42 for accepted, 43 for a wrong answer and 1 for a
// judge error. DiffPosition is empty when the run left no diffposition.txt, which the table test
// requires of accepted runs.
struct Verdict {
  int ExitCode;
  std::string Message;
  std::optional<std::string> DiffPosition;
};

// Takes the answer and output as contents, writes them to files, and gives the program the input,
// answer and folder as arguments, with the contestant's output on standard input. The flags follow
// those three arguments.
Verdict Judge(TempDir& dir, const std::string& answer, const std::string& output,
              const std::vector<std::string>& flags = {}) {
  // The folder is kept between calls, so from the second call on mkdir fails harmlessly. The
  // removals matter more: a judgeerror.txt left by an earlier run would be read in place of the
  // new message, and an old diffposition.txt would make an accepted run look as if it had written
  // one.
  const std::string feedback = dir.Path() + "/fb";
  ::mkdir(feedback.c_str(), 0755);
  ::remove((feedback + "/judgemessage.txt").c_str());
  ::remove((feedback + "/judgeerror.txt").c_str());
  ::remove((feedback + "/diffposition.txt").c_str());
  // The input file is empty because the comparison needs only the answer and the output, but it
  // still has to fill the first argument.
  std::vector<std::string> args = {dir.Write("in", ""), dir.Write("ans", answer), feedback + "/"};
  args.insert(args.end(), flags.begin(), flags.end());
  const auto r = RunProgram(Icpc, args, testing_support::ErrorSink::Pipe, dir.Write("out", output));
  // The message as BAPCtools reads it: judgeerror.txt first.
  const auto error = ReadFile(feedback + "/judgeerror.txt");
  return {r.ExitCode, error ? *error : ReadFile(feedback + "/judgemessage.txt").value_or(""),
          ReadFile(feedback + "/diffposition.txt")};
}

// The texts are std::string and not C strings because some cases hold a NUL byte, which needs an
// explicit length to survive.
struct Case {
  const char* Name;
  std::string Answer, Output;
  std::vector<std::string> Flags;
  bool Accepted;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so a
// report shows the case's name rather than control bytes. It has to stay in the same namespace as
// Case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

class TokencmpCaseTest : public ::testing::TestWithParam<Case> {};

// The position file must exist exactly when the verdict is wrong, so every row checks both the
// exit code and that file.
TEST_P(TokencmpCaseTest, Verdict) {
  TempDir dir;
  const Case& c = GetParam();
  const Verdict r = Judge(dir, c.Answer, c.Output, c.Flags);
  EXPECT_EQ(r.ExitCode, c.Accepted ? 42 : 43) << r.Message;
  EXPECT_EQ(r.DiffPosition.has_value(), !c.Accepted);
}

const std::vector<std::string> Case_ = {"case_sensitive"};
const std::vector<std::string> Space = {"space_change_sensitive"};
// float_tolerance sets the absolute and the relative bound together, and meeting either is enough.
// For 1e9 against 1000000999 the error 999 is far over 1e-6, but 999 / 1e9 = 9.99e-7 is within the
// relative bound.
const std::vector<std::string> Tol6 = {"float_tolerance", "1e-6"};
const std::vector<std::string> Abs6 = {"float_absolute_tolerance", "1e-6"};
const std::vector<std::string> Rel6 = {"float_relative_tolerance", "1e-6"};

// Rows sit just inside or outside a bound: 1000000.9 is off by 9e-7 of the answer and passes,
// 1000002 by 2e-6 and fails. Were 1e400 read as infinity, its relative bound would be infinite too
// and even -5 would pass, hence the overflow rows. With zero tolerance 0.10000000000000001 still
// passes, since it parses to the same double as 0.1. The split literals around \x1A keep the digit
// 2 from being taken into the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Rules, TokencmpCaseTest,
    ::testing::Values(
        Case{"Equal", "1 2 3\n", "1 2 3\n", {}, true},
        Case{"AnyWhitespace", "1 2\n3\n", "\f1\t\v2\r\n\r3", {}, true},
        Case{"EmptyBoth", "", " \n\n", {}, true}, Case{"FewerTokens", "1 2 3", "1 2", {}, false},
        Case{"MoreTokens", "1 2", "1 2 3", {}, false}, Case{"OneOfNone", "", "x", {}, false},
        Case{"CaseIgnored", "Yes", "yES", {}, true},
        Case{"CaseOnlyAscii", "\xC3\x89", "\xC3\xA9", {}, false},
        Case{"CaseSensitive", "Yes", "yes", Case_, false},
        Case{"NulIsPartOfAToken", std::string("a\0b", 3), "a b", {}, false},
        Case{"NulEqual", std::string("a\0b", 3), std::string("a\0b", 3), {}, true},
        Case{"EndMarkerIsAByte",
             "1\x1A"
             "2",
             "1",
             {},
             false},
        Case{"EndMarkerEqual",
             "1\x1A"
             "2",
             "1\x1A"
             "2",
             {},
             true},
        Case{"PrefixToken", "abc", "ab", {}, false}, Case{"LongerToken", "ab", "abc", {}, false},
        Case{"NumbersAsStringsWithoutTolerance", "1.0", "1.00", {}, false},
        Case{"SpaceSensitiveEqual", " 1  2\n", " 1  2\n", Space, true},
        Case{"SpaceSensitiveAmount", "1 2\n", "1  2\n", Space, false},
        Case{"SpaceSensitiveKind", "1 2\n", "1\t2\n", Space, false},
        Case{"SpaceSensitiveTrailing", "1 2\n", "1 2", Space, false},
        Case{"SpaceSensitiveLeading", "1", " 1", Space, false},
        Case{"SpaceSensitiveCrLf", "1\n", "1\r\n", Space, false},
        Case{"AbsoluteWithin", "1.5", "1.5000009", Abs6, true},
        Case{"AbsoluteOutside", "1.5", "1.500002", Abs6, false},
        Case{"RelativeWithin", "1000000", "1000000.9", Rel6, true},
        Case{"RelativeOutside", "1000000", "1000002", Rel6, false},
        Case{"EitherTolerance", "1e9", "1000000999", Tol6, true},
        Case{"IntegersAreFloats", "3", "3.0000000001", Tol6, true},
        Case{"FloatForms", "0.5 .5 5. -5 +5e0 1E-2", ".5 0.5 5 -5.0 5 0.01", Tol6, true},
        Case{"OutputMustBeANumber", "1.0", "one", Tol6, false},
        Case{"OutputNotByTheGrammar", "1.0", "1.0f", Tol6, false},
        Case{"NanIsNoNumber", "nan", "nan", Tol6, true},
        Case{"NanAgainstANumber", "1", "nan", Tol6, false},
        Case{"InfIsAString", "inf", "INF", Tol6, true},
        Case{"HexIsAString", "0x10", "16", Tol6, false},
        Case{"StringsAmongNumbers", "YES 0.5", "yes 0.5000001", Tol6, true},
        Case{"ThirtyDigits", "123456789012345678901234567890.123456789012345678901234567890",
             "123456789012345678901234567890.123456789012345678901234567891", Tol6, true},
        // Beyond the double range a token is text, as for the judges: no
        // tolerance makes it equal to everything.
        Case{"OverflowBoth", "1e400", "2e400", Tol6, false},
        Case{"OverflowSameText", "1e400", "1E400", Tol6, true},
        Case{"OverflowAnswer", "1e400", "-5", Rel6, false},
        Case{"OverflowAnswerAgainstTheLargest", "-1e400", "-1.7976931348623157e308", Tol6, false},
        Case{"OverflowOne", "1e308", "1e400", Tol6, false},
        Case{"ZeroTolerance", "0.1", "0.10000000000000001", {"float_tolerance", "0"}, true},
        Case{"ZeroToleranceOff", "0.1", "0.1000001", {"float_tolerance", "0"}, false}));

// Judge cannot be used here: its remove call on diffposition.txt would delete the empty folder
// that makes the write fail.
TEST(TokencmpTest, AFailedDiffPositionNamesTheVerdict) {
  // A folder where the file would go: the write fails, and the judge error
  // tells the verdict it lost, not the offsets.
  TempDir dir;
  const std::string feedback = dir.Path() + "/fb";
  ASSERT_EQ(::mkdir(feedback.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((feedback + "/diffposition.txt").c_str(), 0755), 0);
  const auto r = RunProgram(Icpc, {dir.Write("in", ""), dir.Write("ans", "a b"), feedback + "/"},
                            testing_support::ErrorSink::Pipe, dir.Write("out", "a c"));
  // The lost position file turns what would have been 43 into the judge error code 1.
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_NE(r.Stderr.find("cannot write " + feedback +
                          "/diffposition.txt; the verdict was Wrong "
                          "Answer: token 2"),
            std::string::npos)
      << r.Stderr;
}

// The two texts are equal, so a bad flag that was merely ignored would show up as exit code 42.
TEST(TokencmpTest, ArgumentErrorsAreJudgeErrors) {
  TempDir dir;
  // The rows cover an unknown name, a missing value, a value that is no number, is negative, has
  // trailing characters or is infinite, and a tolerance given twice. float_tolerance counts as
  // both kinds, so it clashes with either of the separate flags in any order.
  const std::vector<std::vector<std::string>> bad = {
      {"bogus"},
      {"float_tolerance"},
      {"float_tolerance", "x"},
      {"float_tolerance", "-1"},
      {"float_tolerance", "1e-6x"},
      {"float_tolerance", "inf"},
      {"float_tolerance", "1e-6", "float_absolute_tolerance", "1e-6"},
      {"float_absolute_tolerance", "1", "float_absolute_tolerance", "1"},
      {"float_relative_tolerance", "1", "float_tolerance", "1"},
  };
  for (const auto& flags : bad) {
    const Verdict r = Judge(dir, "1", "1", flags);
    EXPECT_EQ(r.ExitCode, 1) << flags[0];
    // The prefix is 29 characters long. Only it is compared, so the wording after it is free to
    // differ from one bad flag to another.
    EXPECT_EQ(r.Message.compare(0, 29, "judge error: judge argument: "), 0) << r.Message;
  }
  // Both tolerances apart are fine, and the flags may repeat the others.
  EXPECT_EQ(Judge(dir, "1", "1",
                  {"case_sensitive", "float_absolute_tolerance", "1", "float_relative_tolerance",
                   "0.5", "space_change_sensitive", "case_sensitive"})
                .ExitCode,
            42);
}

TEST(TokencmpTest, MessagesShowWhereAndWhatSafely) {
  TempDir dir;
  Verdict r = Judge(dir, "a b\nc d\n", "a b\nc e\n");
  EXPECT_EQ(r.Message,
            "Wrong Answer: token 4 on line 2 of the output (line 2 of the answer) is \"e\", "
            "not \"d\"\n");
  // Offsets count bytes from 0, one for each file: in "a b\nc d\n" the d is at byte 6.
  EXPECT_EQ(r.DiffPosition, "6 6\n");
  // The length 5 keeps the final NUL, which a plain C string would drop. Both it and the escape
  // byte must come out as visible \x codes, so that output text cannot drive the terminal.
  r = Judge(dir, "x", std::string("\x1b[2J\0", 5));
  EXPECT_EQ(r.Message,
            "Wrong Answer: token 1 on line 1 of the output (line 1 of the answer) is "
            "\"\\x1B[2J\\x00\", not \"x\"\n");
  // UTF-8 text the console's code page holds reads as itself; a cut never
  // falls inside a character.
  r = Judge(dir, "пока", "привет");
  EXPECT_EQ(r.Message,
            "Wrong Answer: token 1 on line 1 of the output (line 1 of the answer) is \"привет\", "
            "not \"пока\"\n");
  // So does UTF-8 it lacks, where the judge reads UTF-8.
  r = Judge(dir, "日本", "中文");
  EXPECT_EQ(r.Message,
            "Wrong Answer: token 1 on line 1 of the output (line 1 of the answer) is \"中文\", "
            "not \"日本\"\n");
  // The token is 41 bytes: 39 letters and a two-byte character at bytes 40 and 41. A cut after 40
  // bytes would split that character, so the excerpt stops at 39.
  r = Judge(dir, "x", std::string(39, 'a') + "ж");
  EXPECT_NE(r.Message.find("\"" + std::string(39, 'a') + "...\""), std::string::npos) << r.Message;
  // The tokens differ after 100000 equal bytes. The message counts bytes from 1 and says 100001,
  // while the position file counts from 0 and says 100000.
  const std::string big(100000, 'q');
  r = Judge(dir, big + "a", big + "b");
  EXPECT_NE(r.Message.find("\"" + std::string(40, 'q') + "...\""), std::string::npos) << r.Message;
  EXPECT_NE(r.Message.find("first difference at byte 100001"), std::string::npos) << r.Message;
  EXPECT_EQ(r.DiffPosition, "100000 100000\n");
  // After many alike tokens and lines the place is still exact.
  std::string lines;
  for (int i = 0; i < 5000; ++i) lines += "token" + std::to_string(i) + (i % 5 == 4 ? "\n" : " ");
  r = Judge(dir, lines + "last one\n", lines + "last two\n");
  EXPECT_EQ(r.Message,
            "Wrong Answer: token 5002 on line 1001 of the output (line 1001 of the answer) is "
            "\"two\", not \"one\"\n");
  // The error is that of the doubles, not of the decimal text, which is why 1.6 - 1.5 appears as
  // 0.10000000000000009. The relative figure divides it by the answer, 1.5.
  r = Judge(dir, "1.5", "1.6", Abs6);
  EXPECT_EQ(r.Message,
            "Wrong Answer: token 1 on line 1 of the output (line 1 of the answer): \"1.6\" "
            "differs from \"1.5\" by 0.10000000000000009 (relative 0.06666666666666672), "
            "absolute tolerance 1e-06\n");
}

// Long tokens are shown as a window of about 40 bytes that begins 20 bytes before the difference.
// After 60 equal letters, byte 61 is shown with 20 letters before it and 19 after. 日 and 本 share
// their first UTF-8 byte, so there the difference is byte 62; the window starts one byte later and
// shows only 19 letters before the character.
TEST(TokencmpTest, MessagesSayWhatTheNextTokenTheBytesAndTheErrorsAre) {
  TempDir dir;
  // Hides the outer Case inside this test. Message leaves out the "Wrong Answer: " prefix and the
  // final line end, which the loop adds.
  struct Case {
    const char* Name;
    std::string Answer, Output;
    std::vector<std::string> Flags;
    std::string Message;
  } const cases[] = {
      {"too short",
       "1 2\n3 4\n",
       "1 2\n3",
       {},
       "the output ends on line 2 after 3 tokens; the answer's token 4 on its line 2 is \"4\""},
      {"too long",
       "1 2",
       "1 2\n\n3",
       {},
       "the output has more tokens than the answer's 2: token 3 on line 3 is \"3\""},
      {"space change", "1 2", "1\t2", Space,
       "whitespace differs on line 1 of the output (line 1 of the answer), before token 2: a tab "
       "where the answer has a space"},
      {"a line end missing", "1\n", "1", Space,
       "whitespace differs on line 1 of the output (line 1 of the answer), before token 2: the "
       "end of the file where the answer has a line end"},
      {"reals as written", "2.50", "+2.6e0", Rel6,
       "token 1 on line 1 of the output (line 1 of the answer): \"+2.6e0\" differs from "
       "\"2.50\" by 0.10000000000000009 (relative 0.040000000000000036), relative tolerance "
       "1e-06"},
      {"a long token's difference",
       std::string(60, 'a') + "b" + std::string(30, 'c'),
       std::string(60, 'a') + "x" + std::string(30, 'c'),
       {},
       "token 1 on line 1 of the output (line 1 of the answer) differs at byte 61: \"..." +
           std::string(20, 'a') + "x" + std::string(19, 'c') + "...\", not \"..." +
           std::string(20, 'a') + "b" + std::string(19, 'c') + "...\""},
      {"a long token's difference in UTF-8",
       std::string(60, 'a') + "日рабрабрабраб",
       std::string(60, 'a') + "本рабрабрабраб",
       {},
       "token 1 on line 1 of the output (line 1 of the answer) differs at byte 62: \"..." +
           std::string(19, 'a') + "本рабрабраб...\", not \"..." + std::string(19, 'a') +
           "日рабрабраб...\""},
      // A cut that would fall inside a character moves out to its edge.
      {"a long token's difference cut between characters",
       [] {
         // Forty two-byte characters make 80 bytes, and the two tokens part only in the last byte,
         // as ж and з share their first. Twenty bytes back falls in the middle of the 30th
         // character, so the window widens to its start and shows 11 characters. It reaches the
         // token's end, so no dots follow.
         std::string token;
         for (int i = 0; i < 40; ++i) token += "ж";
         return token;
       }(),
       [] {
         std::string token;
         for (int i = 0; i < 39; ++i) token += "ж";
         return token + "з";
       }(),
       {},
       "token 1 on line 1 of the output (line 1 of the answer) differs at byte 80: \"..."
       "жжжжжжжжжжз\", not \"...жжжжжжжжжжж\""},
  };
  for (const Case& c : cases) {
    // Names the row in any failure below, since all rows share the same two expectations.
    SCOPED_TRACE(c.Name);
    const Verdict r = Judge(dir, c.Answer, c.Output, c.Flags);
    EXPECT_EQ(r.ExitCode, 43);
    EXPECT_EQ(r.Message, "Wrong Answer: " + c.Message + "\n");
  }
}

TEST(TokencmpTest, AHugeTokenStreamsAndIsComparedWhole) {
  TempDir dir;
  // Past the kept start and over many buffers: equal, then one byte apart
  // near its end.
  std::string big(5000000, 'z');
  // The short token after the huge one checks that reading goes on correctly once the long token
  // ends.
  EXPECT_EQ(Judge(dir, big + " 1", big + " 1").ExitCode, 42);
  std::string other = big;
  // This is the last byte, at offset 4999999 counted from 0, so a comparison that stopped early
  // would accept the pair.
  other[4999999] = 'y';
  const Verdict r = Judge(dir, big, other);
  EXPECT_EQ(r.ExitCode, 43);
  EXPECT_EQ(r.DiffPosition, "4999999 4999999\n");
}

// The rules, written plainly: whole tokens in memory, strtod for numbers.
bool IsSpace(char c) {
  // The six characters are listed outright, so NUL, 0x1A and the bytes of UTF-8 letters stay part
  // of a token.
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\v';
}

// Checks the whole token against a decimal grammar before strtod sees it, because strtod alone
// would also take hex, "inf", "nan" or just a leading part such as the 1.0 of "1.0f". "5." and
// ".5" pass; ".", "1e" and "0x10" do not.
bool IsFloat(const std::string& t) {
  std::size_t i = 0, digits = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  }
  // The digits on both sides of the point are counted together, so either side may be missing but
  // not both.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t e = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++e;
    if (e == 0) return false;
  }
  // Anything left over, such as the f of "1.0f", makes the token text.
  return i == t.size();
}

// Fills spaces, when given, with the whitespace before each token and then the run after the last
// one, so it gets one entry more than there are tokens. "1 2\n" gives the tokens "1" and "2" and
// the runs "", " " and "\n".
std::vector<std::string> Split(const std::string& s, std::vector<std::string>* spaces) {
  std::vector<std::string> tokens;
  std::string run;
  std::size_t i = 0;
  for (;;) {
    run.clear();
    while (i < s.size() && IsSpace(s[i])) run += s[i++];
    // The run is stored before the check for the end, even when empty. Otherwise a missing final
    // line end would not show in the list.
    if (spaces) spaces->push_back(run);
    if (i == s.size()) break;
    std::string t;
    while (i < s.size() && !IsSpace(s[i])) t += s[i++];
    tokens.push_back(t);
  }
  return tokens;
}

// Gives the expected verdict. A negative tolerance means that bound is not set, which differs from
// 0, a bound that still compares tokens as numbers.
bool Reference(const std::string& answer, const std::string& output, bool caseSensitive, bool space,
               double absolute, double relative) {
  std::vector<std::string> as, os;
  const auto a = Split(answer, &as), o = Split(output, &os);
  // Equal counts are settled first, so the loop below may index both lists with the same i.
  if (a.size() != o.size()) return false;
  if (space && as != os) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // As the judges' default validator reads a float: by the grammar, and
    // within the double range.
    const auto isFloat = [](const std::string& t) {
      return IsFloat(t) && std::isfinite(std::strtod(t.c_str(), nullptr));
    };
    // The answer's token alone decides whether a pair is compared as numbers. If it is text, the
    // output's token must match it as text, even when that one is a number.
    if ((absolute >= 0 || relative >= 0) && isFloat(a[i])) {
      if (!isFloat(o[i])) return false;
      const double x = std::strtod(a[i].c_str(), nullptr), y = std::strtod(o[i].c_str(), nullptr);
      const double error = std::fabs(x - y);
      // One satisfied bound is enough. The relative bound scales with the answer and not with the
      // output, so for an answer of 0 it shrinks to 0 and only another zero passes.
      if (!(x == y || (absolute >= 0 && error <= absolute) ||
            (relative >= 0 && error <= relative * std::fabs(x)))) {
        return false;
      }
      continue;
    }
    // Besides rejecting tokens of unequal length, this keeps the index k valid in both strings.
    if (a[i].size() != o[i].size()) return false;
    for (std::size_t k = 0; k < a[i].size(); ++k) {
      const char x = a[i][k], y = o[i][k];
      // Differing bytes are forgiven only if both are letters that match in lower case and case is
      // not significant. The casts are needed because passing a negative char to these functions
      // is undefined, and UTF-8 bytes are negative where char is signed.
      if (x != y && (caseSensitive ||
                     std::tolower(static_cast<unsigned char>(x)) !=
                         std::tolower(static_cast<unsigned char>(y)) ||
                     !std::isalpha(static_cast<unsigned char>(x)) ||
                     !std::isalpha(static_cast<unsigned char>(y)))) {
        return false;
      }
    }
  }
  return true;
}

TEST(TokencmpTest, AgreesWithAPlainReferenceOnGeneratedPairs) {
  TempDir dir;
  // The fixed seed gives the same pairs on every run, so a failure can be repeated. Plain
  // remainders are used since the standard library's distributions may differ between
  // implementations.
  std::mt19937 random(20261222);
  const char* const spaces[] = {" ", "  ", "\t", "\n", "\r\n", "\f", "\v", " \n "};
  const std::string words[] = {
      "1",    "1.0",      "1.",     ".5",        "0.5",       "-0",
      "+0",   "1e3",      "1000",   "1E3",       "abc",       "ABC",
      "aBc",  "x",        "",       "1.0000001", "0.9999999", "12345678901234567890.5",
      "1e-7", "0",        "nan",    "inf",       "1e400",     std::string("\0", 1),
      "\x1A", "\xC3\xA9", "-1.5e-3"};
  int accepted = 0;
  for (int pair = 0; pair < 300; ++pair) {
    std::string answer, output;
    // From 0 to 5 tokens, so pairs with no tokens at all come up too.
    const int count = static_cast<int>(random() % 6);
    for (int i = 0; i < count; ++i) {
      // Two times in three the output repeats the answer's separator, and below, half the time,
      // its word. Independent draws would rarely agree on a whole file, and accepted pairs would
      // be scarce.
      const std::string sa = spaces[random() % 8], so = random() % 3 ? sa : spaces[random() % 8];
      const std::string wa = words[random() % 27];
      std::string wo = random() % 2 ? wa : words[random() % 27];
      if (wa == std::string("\0", 1) && random() % 2) wo = wa;
      // A separator goes before every word so that neighbours never merge. An empty word would
      // leave two separators joined into one run, so z takes its place.
      answer += sa + (wa.empty() ? "z" : wa);
      output += so + (wo.empty() ? "z" : wo);
    }
    // Extra whitespace at the end of the output alone must change the verdict only when whitespace
    // is significant.
    if (random() % 5 == 0) output += spaces[random() % 8];
    const bool caseSensitive = random() % 3 == 0, space = random() % 4 == 0;
    // 0 sets no tolerance, 1 the absolute one, 2 the relative one and 3 both. The flags and the
    // numbers passed to Reference must be changed together.
    const int tolerance = static_cast<int>(random() % 4);
    std::vector<std::string> flags;
    if (caseSensitive) flags.push_back("case_sensitive");
    if (space) flags.push_back("space_change_sensitive");
    double absolute = -1, relative = -1;
    if (tolerance == 1)
      flags.insert(flags.end(), {"float_absolute_tolerance", "1e-6"}), absolute = 1e-6;
    if (tolerance == 2)
      flags.insert(flags.end(), {"float_relative_tolerance", "1e-6"}), relative = 1e-6;
    if (tolerance == 3)
      flags.insert(flags.end(), {"float_tolerance", "1e-6"}), absolute = relative = 1e-6;
    const bool expected = Reference(answer, output, caseSensitive, space, absolute, relative);
    accepted += expected;
    const Verdict r = Judge(dir, answer, output, flags);
    ASSERT_EQ(r.ExitCode, expected ? 42 : 43)
        << "answer [" << answer << "] output [" << output << "] " << r.Message;
  }
  // Both verdicts are well represented.
  EXPECT_GT(accepted, 40);
  EXPECT_LT(accepted, 260);
}

// Long files that are mostly alike, over several read buffers, so that the
// same bytes are skipped in bulk and the differences fall anywhere: at a
// buffer's edge, inside a token that goes on past the alike bytes, in the
// whitespace.
TEST(TokencmpTest, AgreesWithTheReferenceOnLongFilesMostlyAlike) {
  TempDir dir;
  std::mt19937 random(7);
  const char* const words[] = {"12345", "-7", "0.5", "abc", "ABC", "1e3", "1000", "x"};
  const char* const spaces[] = {" ", "\n", "\t", "  ", "\r\n"};
  int accepted = 0;
  for (int pair = 0; pair < 40; ++pair) {
    std::string answer;
    // Between 2000 and 61999 tokens, at a little over four bytes each on average with the
    // separator.
    const int tokens = 2000 + static_cast<int>(random() % 60000);
    for (int i = 0; i < tokens; ++i) {
      answer += words[random() % 8];
      answer += spaces[random() % 5];
    }
    std::string output = answer;
    // With 0 changes the files are identical and must be accepted, which keeps that verdict
    // present in the sample.
    const int changes = static_cast<int>(random() % 3);
    for (int k = 0; k < changes; ++k) {
      // The offset is drawn from the current size, since an earlier change may have lengthened or
      // shortened the text.
      const std::size_t at = random() % output.size();
      switch (random() % 4) {
        case 0:
          // Turning a into A matters only when case does. Any other byte becomes a, and if that
          // byte was a lone separator, two tokens join.
          output[at] = output[at] == 'a' ? 'A' : 'a';
          break;
        case 1:
          // Next to whitespace this only lengthens a run; inside a token it splits the token in
          // two.
          output.insert(at, " ");
          break;
        case 2:
          // Removing half of a two-byte separator changes only the whitespace, while removing a
          // single one joins its neighbours.
          output.erase(at, 1);
          break;
        default:
          output[at] = '9';
          break;
      }
    }
    const bool caseSensitive = random() % 2 == 0, space = random() % 3 == 0;
    const bool tolerant = random() % 2 == 0;
    std::vector<std::string> flags;
    if (caseSensitive) flags.push_back("case_sensitive");
    if (space) flags.push_back("space_change_sensitive");
    if (tolerant) flags.insert(flags.end(), {"float_tolerance", "1e-6"});
    const bool expected =
        Reference(answer, output, caseSensitive, space, tolerant ? 1e-6 : -1, tolerant ? 1e-6 : -1);
    accepted += expected;
    const Verdict r = Judge(dir, answer, output, flags);
    ASSERT_EQ(r.ExitCode, expected ? 42 : 43) << "pair " << pair << ": " << r.Message;
  }
  EXPECT_GT(accepted, 5);
  EXPECT_LT(accepted, 35);
}

// The program built with tolerances gets no flags here. The native form takes input, output,
// answer and an optional result file; the CMS form takes the answer before the output.
TEST(TokencmpTest, FlagsFixedWhenBuiltServeTheNativeAndCmsForms) {
  TempDir dir;
  const std::string in = dir.Write("in", ""), ans = dir.Write("ans", "0.5 YES\n");
  // The near file is off by 1e-7, within the tolerance of 1e-6, and the far one by 0.01. Both also
  // write yes in lower case, so the default handling of case is checked as well.
  const std::string near = dir.Write("near", "0.5000001 yes"), far = dir.Write("far", "0.51 yes");
  const std::string tolerant = CHECKER_DIR "/tokencmp-tolerant";
  auto r = RunProgram(tolerant, {in, near, ans});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Stderr, "okOk \n");
  // With a result file named, the wrong answer goes into that file and the process still exits
  // with 0.
  r = RunProgram(tolerant, {in, far, ans, dir.File("result")});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(ReadFile(dir.File("result")),
            testing_support::ResultFile(
                1, "Wrong Answer",
                "token 1 on line 1 of the output (line 1 of the answer): \"0.51\" differs from "
                "\"0.5\" by 0.010000000000000009 (relative 0.020000000000000018), absolute "
                "tolerance 1e-06, relative tolerance 1e-06"));
  r = RunProgram(tolerant + "-cms", {in, ans, near});
  // The CMS form reports a score on standard output, 1.0 for accepted and 0.0 for wrong.
  EXPECT_EQ(r.Stdout, "1.0\n");
  r = RunProgram(tolerant + "-cms", {in, ans, far});
  EXPECT_EQ(r.Stdout, "0.0\n");
  // Without them, the same numbers are strings.
  r = RunProgram(CHECKER_DIR "/tokencmp", {in, near, ans});
  // As text, 0.5000001 and 0.5 differ, so the build without tolerances rejects the near file; with
  // no result file named, the exit code itself carries the verdict.
  EXPECT_EQ(r.ExitCode, 1);
}

}  // namespace
