// checker-cms as CMS calls it: the outcome on standard output, the message on
// standard error, a failure as a non-zero exit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/cases.h"
#include "tests/support/support.h"

namespace {

using testing_support::Case;
using testing_support::CmsBinary;
using testing_support::RunProgram;
using testing_support::TempDir;
// The judges' forms speak English.
constexpr const auto& VerdictNames = testing_support::EnglishVerdictNames;

class CmsCaseTest : public ::testing::TestWithParam<Case> {};

// Every shared checker case runs once against the real program; the verdict number in the case
// picks both the expected name on standard error and the expected outcome.
TEST_P(CmsCaseTest, OutcomeOnStandardOutputMessageOnStandardError) {
  const Case c = testing_support::InEnglish(testing_support::ForValidator(GetParam()));
  TempDir dir;
  const std::string answer = dir.WriteIfAny("answer", c.Answer);
  const std::string output = dir.WriteIfAny("output", c.Output);
  // The expected message is built only after both files have their paths, since a message may name
  // a path, as "missing file" does.
  const std::string comment = testing_support::PlacedCommentFor(c, answer, output);

  // The order is CMS's: the correct output before the contestant's.
  const auto r = RunProgram(CmsBinary, {dir.Write("input", "5\n"), answer, output});
  EXPECT_EQ(r.Stderr, std::string(VerdictNames[c.Number]) + ": " + comment + "\n");
  // Number 3 is the judge's own failure: with nothing on standard output, no score can be read
  // from a run that judged nothing.
  if (c.Number == 3) {
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Stdout, "");
  } else {
    // A rejected output is still a successful run, so the exit code stays 0 and only the score
    // tells 1.0 from 0.0.
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Stdout, c.Number == 0 ? "1.0\n" : "0.0\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CmsCaseTest, ::testing::ValuesIn(testing_support::CheckerCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CmsTest, WrongArgumentCountFails) {
  TempDir dir;
  const std::string a = dir.Write("a", "1");
  // None, one too few and one too many: three arguments are required and a fourth is optional, so
  // two and five are the nearest counts that must fail.
  for (const auto& args : std::vector<std::vector<std::string>>{{}, {a, a}, {a, a, a, a, a}}) {
    const auto r = RunProgram(CmsBinary, args);
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Stdout, "");
    EXPECT_EQ(r.Stderr, "usage: checker-cms input correct_output contestant_output [task_type]\n");
  }
}

TEST(CmsTest, TheTaskTypeArgumentCmsMayAddChangesNothing) {
  TempDir dir;
  const std::string a = dir.Write("a", "1 2");
  // One file serves as input, answer and output, so the verdict is ok and any difference could
  // come only from the fourth argument.
  for (const char* type : {"batch", "outputonly"}) {
    const auto r = RunProgram(CmsBinary, {a, a, a, type});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Stdout, "1.0\n");
    EXPECT_EQ(r.Stderr, "ok: Ok\n");
  }
}

TEST(CmsTest, TheUsageNamesTheProgramAsItWasCalled) {
  TempDir dir;
  const std::string renamed = dir.File("sp-cms");
  // The copy differs from the original in its name alone. The assertion stops the test here if
  // copying fails, as the usage check would then say nothing.
  ASSERT_EQ(RunProgram("/bin/cp", {CmsBinary, renamed}).ExitCode, 0);
  EXPECT_EQ(RunProgram(renamed, {}).Stderr,
            "usage: sp-cms input correct_output contestant_output [task_type]\n");
}

// The code points of a UTF-8 line, or nothing when it is not UTF-8.
std::optional<std::vector<char32_t>> DecodeUtf8(const std::string& bytes) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The comparisons go from the highest lead down, so 0xE2 gives 3. A stray continuation byte
    // such as 0x85 falls through to 2 and is turned away on the next line.
    const std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // 0x80 to 0xBF cannot start a character, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 lie past the last code point. The length test comes before the inner loop
    // so that bytes[i + k] stays inside the string.
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + size > bytes.size()) return {};
    // The mask keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t point = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t k = 1; k < size; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return {};
      // Each continuation byte adds six bits: E2 88 99 goes from 0x2 to 0x88 to 0x2219.
      point = (point << 6) | (next & 0x3F);
    }
    // Overlong forms of three and four bytes are refused by value; those of two bytes were already
    // refused by their lead.
    if ((size == 3 && point < 0x800) || (size == 4 && point < 0x10000)) return {};
    points.push_back(point);
    i += size;
  }
  // An empty line gives an engaged, empty vector, which differs from the empty optional returned
  // for bad bytes.
  return points;
}

TEST(CmsTest, NoByteOfATokenMakesALineThatCmsRefuses) {
  TempDir dir;
  const std::string input = dir.Write("input", ""), answer = dir.Write("answer", "1");
  // Every byte value that a token can hold, in tokens short enough to be
  // shown whole; the stops between tokens are covered by the other tests.
  std::string bytes;
  for (int c = 0; c < 256; ++c) {
    if (c != 0x09 && c != 0x0A && c != 0x0D && c != 0x1A && c != 0x20)
      bytes += static_cast<char>(c);
  }
  // The 251 bytes make five tokens, the last with only 11 of them, because substr stops at the end
  // of the string.
  for (std::size_t at = 0; at < bytes.size(); at += 60) {
    // The token begins with the right answer, so the 0.0 is owed to the bytes that follow it.
    const std::string token = "1" + bytes.substr(at, 60);
    SCOPED_TRACE(at);
    const auto r = RunProgram(CmsBinary, {input, answer, dir.Write("output", token)});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Stdout, "0.0\n");
    ASSERT_FALSE(r.Stderr.empty());
    // The first newline is also the last byte, so the message is one line whatever the token held.
    EXPECT_EQ(r.Stderr.find('\n'), r.Stderr.size() - 1);
    // The final newline is cut off first, since the loop below would refuse it as a control
    // character.
    const auto points = DecodeUtf8(r.Stderr.substr(0, r.Stderr.size() - 1));
    ASSERT_TRUE(points) << "not UTF-8";
    for (char32_t p : *points) {
      // Of the characters below the space, only the tab may appear.
      EXPECT_FALSE(p <= 0x08 || (p >= 0x0A && p <= 0x1F) || (p >= 0x7F && p <= 0xBF))
          << "code point " << static_cast<unsigned>(p);
    }
  }
}

TEST(CmsTest, BytesWithGlyphsCmsRefusesAreEscaped) {
  TempDir dir;
  const auto r = RunProgram(CmsBinary, {dir.Write("input", ""), dir.Write("answer", "1"),
                                        dir.Write("output", "1\x14\x15\xF8\xFA\xFD\xFF\xF9\x01")});
  EXPECT_EQ(r.Stdout, "0.0\n");
  // The first six bytes after the digit come back as escapes, while F9 and 01 have glyphs that may
  // be shown.
  EXPECT_EQ(r.Stderr,
            "Wrong output format: line 1, column 1: expected an integer, found "
            "\"1\\x14\\x15\\xF8\\xFA\\xFD\\xFF∙☺\"\n");
}

TEST(CmsTest, AMissingAnswerIsAFailureEvenWithAMissingOutput) {
  TempDir dir;
  // Neither path is created, and the message must name the answer: its absence is the judge's
  // fault and outranks a missing output.
  const auto r = RunProgram(CmsBinary, {dir.Write("input", ""), dir.File("ans"), dir.File("out")});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(r.Stdout, "");
  EXPECT_EQ(r.Stderr, "judge error: missing file " + dir.File("ans") + "\n");
}

TEST(CmsTest, AnOutcomeThatCannotBeWrittenIsAFailure) {
  TempDir dir;
  const std::string a = dir.Write("a", "1");
  // Standard output on /dev/full: the judge would read no outcome.
  const auto r = RunProgram(
      "/bin/sh", {"-c", "exec '" + CmsBinary + "' " + a + " " + a + " " + a + " >/dev/full"});
  EXPECT_EQ(r.ExitCode, 1);
}

}  // namespace
