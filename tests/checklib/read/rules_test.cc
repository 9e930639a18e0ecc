// The reading rules a validator or a format-minded checker sets on a
// stream: Exact (one space, one LF, canonical numbers, the end of the file)
// and Format (the package format's tokens), the places their messages name,
// the classic rules left as they were, and sequences with their properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "checklib/checklib.h"
#include "checklib/read/stream_control.h"
#include "tests/support/support.h"

// The library's own names, which a test reaches.
using namespace checklib;

namespace {

using testing_support::RunInChild;
using testing_support::RunResult;
using testing_support::TempDir;

class RulesTest : public ::testing::Test {
 protected:
  // Runs body on OutputFile over these bytes by the rules, in a child; the
  // body returns the values it read, shown as the Ok message.
  RunResult Run(const std::string& bytes, ReadRules rules,
                const std::function<ShortString(InputStream&)>& body) {
    const std::string path = dir_.Write("f" + std::to_string(++files_), bytes);
    return RunInChild({}, [&] {
      checklib_detail::StreamControl::Open(OutputFile, path.c_str(), Output);
      OutputFile.SetRules(rules);
      const ShortString shown = body(OutputFile);
      if (rules != ReadRules::Classic) OutputFile.ReadEnd();
      Finish(Ok, shown);
    });
  }
  TempDir dir_;
  int files_ = 0;
};

// What the console shows for an Ok with this message, and for a wrong
// format with this one.
std::string Shown(const std::string& message) { return "ok" + message + " \n"; }
std::string Refused(const std::string& message) { return "Wrong output format" + message + " \n"; }

// Two integers on a line and its end, as a validator reads them.
ShortString TwoOnALine(InputStream& s) {
  const std::int64_t a = s.ReadInt64();
  s.ReadSpace();
  const std::int64_t b = s.ReadInt64();
  s.ReadLineEnd();
  return Compose(a, ' ', b);
}

TEST_F(RulesTest, ExactRulesTakeOneFormOfEachIntegerAndOfTheirWhitespace) {
  const std::pair<std::string, std::string> cases[] = {
      {"12 -3\n", Shown("12 -3")},
      {"0 -9223372036854775808\n", Shown("0 -9223372036854775808")},
      {"012 3\n", Refused("line 1, column 1: expected an integer in its one form (no \"+\", "
                          "leading zero or \"-0\"), found \"012\"")},
      {"1 -0\n", Refused("line 1, column 3: expected an integer in its one form (no \"+\", "
                         "leading zero or \"-0\"), found \"-0\"")},
      {"+1 2\n", Refused("line 1, column 1: expected an integer in its one form (no \"+\", "
                         "leading zero or \"-0\"), found \"+1\"")},
      {"$F 2\n", Refused("line 1, column 1: expected an integer in its one form (no \"+\", "
                         "leading zero or \"-0\"), found \"$F\"")},
      {"1  2\n", Refused("line 1, column 3: expected an integer, found a space")},
      {" 1 2\n", Refused("line 1, column 1: expected an integer, found a space")},
      {"1\t2\n", Refused("line 1, column 2: expected a space, found a tab")},
      {"1 2\r\n", Refused("line 1, column 4: expected a line end, found a CR")},
      {"1 2 \n", Refused("line 1, column 4: expected a line end, found a space")},
      {"1 2", Refused("line 1, column 4: expected a line end, found the end of the file")},
      {"1 2\n\n", Refused("line 2, column 1: expected the end of the file, found a line end")},
      {"1 2\n\x1A", Refused("line 2, column 1: expected the end of the file, found \"\\x1A\"")},
      {"1 2\x1A\n", Refused("line 1, column 3: expected an integer in its one form (no \"+\", "
                            "leading zero or \"-0\"), found \"2\\x1A\"")},
      {"1 9223372036854775808\n",
       Refused("line 1, column 3: expected an integer in [-9223372036854775808, "
               "9223372036854775807], found \"9223372036854775808\"")},
      {"1\n", Refused("line 1, column 2: expected a space, found a line end")},
  };
  for (const auto& [bytes, want] : cases) {
    EXPECT_EQ(Run(bytes, ReadRules::Exact, TwoOnALine).Stderr, want) << bytes;
  }
  // A 32-bit read names its own range.
  EXPECT_EQ(
      Run("2147483648\n", ReadRules::Exact, [](InputStream& s) { return Compose(s.ReadLong()); })
          .Stderr,
      Refused("line 1, column 1: expected an integer in [-2147483648, 2147483647], found "
              "\"2147483648\""));
}

TEST_F(RulesTest, APlaceIsCountedAcrossEveryBufferOfALongFile) {
  // 300 000 lines of "7\n" (600 KB, several buffers), then a bad one.
  std::string bytes;
  for (int i = 0; i < 300000; ++i) bytes += "7\n";
  bytes += "7 x\n";
  const auto body = [](InputStream& s) {
    for (int i = 0; i < 300000; ++i) {
      (void)s.ReadLong(7, 7, "a");
      s.ReadLineEnd();
    }
    (void)s.ReadLong();
    s.ReadSpace();
    return Compose(s.ReadLong());
  };
  EXPECT_EQ(Run(bytes, ReadRules::Exact, body).Stderr,
            Refused("line 300001, column 3: expected an integer in its one form (no \"+\", leading "
                    "zero or \"-0\"), found \"x\""));
}

TEST_F(RulesTest, ExactRealsArePlainDecimalsAndFixedOnesCountTheirDecimals) {
  const auto real = [](InputStream& s) { return Compose(s.ReadReal()); };
  const std::pair<std::string, std::string> cases[] = {
      {"0.5\n", Shown("0.5")}, {"-12.25\n", Shown("-12.25")},
      {"7\n", Shown("7")},     {".5\n", "no"},
      {"5.\n", "no"},          {"1e5\n", "no"},
      {"00.5\n", "no"},        {"-0.0\n", "no"},
      {"+1.5\n", "no"},
  };
  for (const auto& [bytes, want] : cases) {
    const RunResult r = Run(bytes, ReadRules::Exact, [&](InputStream& s) {
      const ShortString v = real(s);
      s.ReadLineEnd();
      return v;
    });
    if (want == "no") {
      EXPECT_NE(r.Stderr.find("expected a real number in plain decimal"), std::string::npos)
          << bytes << r.Stderr;
    } else {
      EXPECT_EQ(r.Stderr, want) << bytes;
    }
  }
  const auto fixed = [](InputStream& s) { return Compose(s.ReadFixed(-1, 1, 2, 3, "x")); };
  EXPECT_EQ(Run("0.25", ReadRules::Exact, fixed).Stderr, Shown("0.25"));
  EXPECT_EQ(Run("0.5", ReadRules::Exact, fixed).Stderr,
            Refused("line 1, column 1: x: expected 2 to 3 decimals, found \"0.5\""));
  EXPECT_EQ(Run("1.0001", ReadRules::Exact, fixed).Stderr,
            Refused("line 1, column 1: x: expected 2 to 3 decimals, found \"1.0001\""));
  EXPECT_EQ(Run("1.50", ReadRules::Exact, fixed).Stderr,
            "Wrong Answerline 1, column 1: x = 1.5 is out of [-1, 1] \n");
  // Decimals that no token can have are the setter's mistake, whatever the
  // data: never a reject of it.
  for (const auto& [least, most] : {std::pair{3, 2}, std::pair{-1, 2}}) {
    EXPECT_EQ(Run("0.25", ReadRules::Exact,
                  [&](InputStream& s) { return Compose(s.ReadFixed(-1, 1, least, most, "x")); })
                  .Stderr,
              "OBLOMReadFixed(x): decimals from " + std::to_string(least) + " to " +
                  std::to_string(most) + " \n");
  }
  // Exponents where the reader allows them: in a package's own file in
  // their one form, in a team's output in the format's grammar.
  const auto flt = [](InputStream& s) { return Compose(s.ReadFloat(-1e9, 1e9, "f")); };
  const std::string OneForm =
      "expected a real number in its one form (no \"+\", leading zero, "
      "bare point or \"-0\"), found ";
  for (const auto& [token, shown] :
       std::vector<std::pair<std::string, std::string>>{{"0", "0"},
                                                        {"0.5", "0.5"},
                                                        {"3.5", "3.5"},
                                                        {"-3.5", "-3.5"},
                                                        {"1e5", "100000"},
                                                        {"1.5e-3", "0.0015"},
                                                        {"0.0", "0"},
                                                        {"1e0", "1"}}) {
    EXPECT_EQ(Run(token, ReadRules::Exact, flt).Stderr, Shown(shown)) << token;
  }
  for (const std::string token : {"03.5", "00000000003.5", "+2.5", ".5", "5.", "1e05", "-0", "-0.0",
                                  "1e+5", "1E5", "1e-0", "-.5", "1e"}) {
    EXPECT_EQ(Run(token, ReadRules::Exact, flt).Stderr,
              Refused("line 1, column 1: f: " + OneForm + "\"" + token + "\""))
        << token;
  }
  for (const std::string& token :
       std::vector<std::string>{"1e-400", "1e400", "0." + std::string(400, '0') + "1"}) {
    EXPECT_EQ(
        Run(token, ReadRules::Exact, flt).Stderr,
        Refused("line 1, column 1: f: expected a real number within the double range, found " +
                (token.size() > 40 ? "\"" + token.substr(0, 40) + "...\"" : "\"" + token + "\"")))
        << token;
  }
  for (const std::string token : {".5", "5.", "+2", "1E5", "-0", "1e05"}) {
    EXPECT_EQ(Run(token, ReadRules::Format, flt).ExitCode, 0) << token;
  }
  EXPECT_EQ(Run("1e-400", ReadRules::Format, flt).Stderr, Shown("0"));
}

TEST_F(RulesTest, ARealIsWithinItsBoundsByItsText) {
  const auto real = [](InputStream& s) { return Compose(s.ReadReal(-1e9, 1e9, "x")); };
  const auto flt = [](InputStream& s) { return Compose(s.ReadFloat(-1e9, 0.1, "f")); };
  for (const ReadRules rules : {ReadRules::Exact, ReadRules::Format, ReadRules::Classic}) {
    const std::string at = rules == ReadRules::Classic ? "" : "line 1, column 1: ";
    EXPECT_EQ(
        Run("1000000000.0000000001", rules, real).Stderr,
        "Wrong Answer" + at + "x = 1000000000.0000000001 is out of [-1000000000, 1000000000] \n");
    EXPECT_EQ(
        Run("-1000000000.0000000001", rules, real).Stderr,
        "Wrong Answer" + at + "x = -1000000000.0000000001 is out of [-1000000000, 1000000000] \n");
    EXPECT_EQ(Run("1000000000.0000000000", rules, real).Stderr, Shown("1000000000"));
    EXPECT_EQ(Run("-999999999.99999999999", rules, real).Stderr, Shown("-1000000000"));
  }
  // The double 0.1 is a little above a tenth: a tenth is within, a text past
  // the double is not.
  EXPECT_EQ(Run("0.1", ReadRules::Exact, flt).Stderr, Shown("0.1"));
  EXPECT_EQ(Run("0.10000000000000000555111512312578271", ReadRules::Exact, flt).Stderr,
            "Wrong Answerline 1, column 1: f = 0.10000000000000000555111512312578271 is out of "
            "[-1000000000, 0.1] \n");
}

TEST_F(RulesTest, ARealMayHaveItsDecimalsCapped) {
  const auto capped = [](InputStream& s) { return Compose(s.ReadReal(0, 10, "x", 6)); };
  for (const ReadRules rules : {ReadRules::Exact, ReadRules::Classic}) {
    const std::string at = rules == ReadRules::Classic ? "" : "line 1, column 1: ";
    EXPECT_EQ(Run("2.50", rules, capped).Stderr, Shown("2.5"));
    EXPECT_EQ(Run("1.500000", rules, capped).Stderr, Shown("1.5"));
    EXPECT_EQ(
        Run("1.50000000000", rules, capped).Stderr,
        "Wrong output format" + at + "expected at most 6 decimals, found \"1.50000000000\" \n");
  }
}

// Bounded lines and words read many bytes at a time where they stand whole
// in the buffer: whatever the bytes, a read is taken exactly when a plain
// check of each byte and length takes it, and gives its text.
TEST_F(RulesTest, BoundedTextsAgreeWithAPlainCheck) {
  std::mt19937 random(9);
  const std::string alphabet = "abcdX \r\t";
  const CharSet sets[] = {CharSet::Range('a', 'c'), CharSet::Of({'a', 'b'}),
                          CharSet::Range('a', 'c') | CharSet::Of({'X', ' '}),
                          CharSet::Of({'a', 'c', 'X', '\t', 'd'}) | CharSet::Of({'\r'})};
  for (int i = 0; i < 400; ++i) {
    const CharSet& allowed = sets[random() % 4];
    const bool words = random() % 2 == 0;
    const std::size_t low = random() % 3, high = low + random() % 6;
    const int count = 1 + static_cast<int>(random() % 3);
    std::vector<std::string> texts;
    std::string bytes;
    for (int k = 0; k < count; ++k) {
      std::string text;
      for (unsigned n = random() % 9; n > 0; --n) text += alphabet[random() % alphabet.size()];
      texts.push_back(text);
      bytes += text + (words && k + 1 < count ? " " : "\n");
    }
    // The plain check: every text within its bounds, of allowed bytes, with
    // nothing that would end it before its end.
    bool valid = true;
    std::string shown;
    for (const std::string& text : texts) {
      valid = valid && text.size() >= (words ? std::max<std::size_t>(low, 1) : low) &&
              text.size() <= high &&
              text.find_first_of(words ? " \t\r" : "\r") == std::string::npos;
      for (const char c : text) valid = valid && allowed.Contains(static_cast<unsigned char>(c));
      shown += text + "|";
    }
    const RunResult r = Run(bytes, ReadRules::Exact, [&](InputStream& s) {
      std::string read;
      for (int k = 0; k < count; ++k) {
        if (words) {
          if (k > 0) s.ReadSpace();
          read += std::string(s.ReadWord(low, high, allowed, "w")) + "|";
        } else {
          read += std::string(s.ReadLine(low, high, allowed, "s")) + "|";
        }
      }
      if (words) s.ReadLineEnd();
      // A tab shows as a glyph on the console: as T here.
      std::replace(read.begin(), read.end(), '\t', 'T');
      return Compose(read);
    });
    std::replace(shown.begin(), shown.end(), '\t', 'T');
    SCOPED_TRACE(testing::PrintToString(bytes) + (words ? " words" : " lines"));
    if (valid) {
      EXPECT_EQ(r.Stderr, Shown(shown));
    } else {
      EXPECT_NE(r.ExitCode, 0) << r.Stderr;
    }
  }
}

// Long lines across the buffer's edges: each read whole and as it is, and a
// bad byte deep in one named at its own line and column.
TEST_F(RulesTest, LongBoundedLinesAcrossTheBuffersEdges) {
  std::mt19937 random(4);
  const CharSet grid = CharSet::Of({'#', '.'});
  for (int round = 0; round < 6; ++round) {
    std::vector<std::size_t> lengths;
    std::string bytes;
    for (int i = 0; i < 12; ++i) {
      lengths.push_back(1 + random() % 300000);
      for (std::size_t k = 0; k < lengths.back(); ++k) bytes += random() % 2 != 0 ? '#' : '.';
      bytes += '\n';
    }
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      sum = sum * 31 + static_cast<unsigned char>(bytes[i]);
    const auto body = [&](InputStream& s) {
      std::uint64_t read = 0;
      for (std::size_t i = 0; i < lengths.size(); ++i) {
        const std::string_view line = s.ReadLine(1, 300000, grid, "row");
        for (const char c : line) read = read * 31 + static_cast<unsigned char>(c);
        read = read * 31 + '\n';
      }
      return Compose(read);
    };
    EXPECT_EQ(Run(bytes, ReadRules::Exact, body).Stderr, Shown(std::to_string(sum)));
    // One byte of one line made bad, then that line cut past the bound.
    const std::size_t line = random() % lengths.size();
    std::size_t start = 0;
    for (std::size_t i = 0; i < line; ++i) start += lengths[i] + 1;
    const std::size_t column = random() % lengths[line];
    std::string bad = bytes;
    bad[start + column] = 'x';
    EXPECT_EQ(Run(bad, ReadRules::Exact, body).Stderr,
              "Wrong Answerline " + std::to_string(line + 1) + ", column " +
                  std::to_string(column + 1) + ": row[" + std::to_string(column) +
                  "] = \"x\" is not an allowed character \n");
  }
}

TEST_F(RulesTest, BoundedWordsAndLinesCheckTheirLengthAndCharacters) {
  const CharSet lower = CharSet::Range('a', 'z');
  const auto word = [&](InputStream& s) {
    const std::string_view w = s.ReadWord(2, 4, lower, "w");
    s.ReadLineEnd();
    return Compose(w);
  };
  EXPECT_EQ(Run("abc\n", ReadRules::Exact, word).Stderr, Shown("abc"));
  EXPECT_EQ(Run("a\n", ReadRules::Exact, word).Stderr,
            "Wrong Answerline 1, column 1: the length of w = \"a\" is 1, out of [2, 4] \n");
  // A bad character is named at its own column, on whatever line.
  EXPECT_EQ(Run("abCd\n", ReadRules::Exact, word).Stderr,
            "Wrong Answerline 1, column 3: w[2] = \"C\" is not an allowed character \n");
  const auto line = [&](InputStream& s) {
    return Compose(s.ReadLine(0, 10, lower | CharSet::Of({' '}), "s"));
  };
  EXPECT_EQ(Run("ab cd\n", ReadRules::Exact, line).Stderr, Shown("ab cd"));
  EXPECT_EQ(Run("\n", ReadRules::Exact, line).Stderr, Shown(""));
  EXPECT_EQ(Run("ab\r\n", ReadRules::Exact, line).Stderr,
            Refused("line 1, column 3: expected a line end, found a CR"));
  EXPECT_EQ(Run("ab", ReadRules::Exact, line).Stderr,
            Refused("line 1, column 3: expected a line end, found the end of the file"));
  // The last line's faults, read when the file has ended, stand in it.
  const auto lines = [&](InputStream& s) {
    (void)s.ReadLine(0, 10, lower, "s");
    return Compose(s.ReadLine(2, 3, lower, "t"));
  };
  EXPECT_EQ(Run("ab\nabX\n", ReadRules::Exact, lines).Stderr,
            "Wrong Answerline 2, column 3: t[2] = \"X\" is not an allowed character \n");
  EXPECT_EQ(Run("ab\nabcd\n", ReadRules::Exact, lines).Stderr,
            "Wrong Answerline 2, column 1: the length of t = \"abcd\" is 4, out of [2, 3] \n");
  EXPECT_EQ(Run("ab\nabc\n", ReadRules::Exact,
                [&](InputStream& s) {
                  (void)lines(s);
                  s.Expect(false, WrongAnswer, "no");
                  return Compose("");
                })
                .Stderr,
            "Wrong Answerline 2, column 1: no \n");
}

TEST_F(RulesTest, SequencesNameTheIndexOfWhatTheyRefuse) {
  const auto read = [](Sequence sequence, std::int64_t min, std::int64_t max) {
    return [=](InputStream& s) {
      std::vector<std::int64_t> p(4);
      s.ReadInt64s(p.data(), p.size(), min, max, "p", sequence);
      s.ReadLineEnd();
      return Compose(p[0], ' ', p[1], ' ', p[2], ' ', p[3]);
    };
  };
  struct Case {
    std::string Bytes;
    Sequence Rule;
    std::string Message;
    std::int64_t Min = 0, Max = 9;
  };
  const Case cases[] = {
      {"4 2 3 1\n", Sequence::Permutation, "ok4 2 3 1", 1, 4},
      {"4 2 4 1\n", Sequence::Permutation,
       "Wrong Answerline 1, column 5: p[2] = 4 repeats (indices from 0)", 1, 4},
      {"4 2 0 1\n", Sequence::Permutation,
       "Wrong Answerline 1, column 5: p[2] = 0 is out of [1, 4] (indices from 0)", 1, 4},
      // Past the type's range too: still the item's own bounds, by its name.
      {"1 99999999999999999999 3 4\n", Sequence::Any,
       "Wrong Answerline 1, column 3: p[1] = 99999999999999999999 is out of [0, 9]"},
      {"7 2 9 2\n", Sequence::Distinct,
       "Wrong Answerline 1, column 7: p[3] = 2 repeats (indices from 0)"},
      {"7 2 9 3\n", Sequence::Distinct, "ok7 2 9 3"},
      // A value too long for the message is cut with a mark, its range kept.
      {"1 " + std::string(200, '9') + " 3 4\n", Sequence::Any,
       "Wrong Answerline 1, column 3: p[1] = " + std::string(180, '9') + "... is out of [0, 9]"},
      // A token in the wrong form names the item it was meant to be.
      {"4 2 03 1\n", Sequence::Any,
       "Wrong output formatline 1, column 5: p[2]: expected an integer in its one form (no \"+\", "
       "leading zero or \"-0\"), found \"03\""},
      {"1 2 2 3\n", Sequence::Increasing,
       "Wrong Answerline 1, column 5: p[2] = 2 is not above p[1] = 2 (indices from 0)"},
      {"1 2 2 3\n", Sequence::NonDecreasing, "ok1 2 2 3"},
      {"3 2 2 1\n", Sequence::Decreasing,
       "Wrong Answerline 1, column 5: p[2] = 2 is not below p[1] = 2 (indices from 0)"},
      {"3 2 4 1\n", Sequence::NonIncreasing,
       "Wrong Answerline 1, column 5: p[2] = 4 is above p[1] = 2 (indices from 0)"},
      {"1 2 3\n", Sequence::Any,
       "Wrong output formatline 1, column 6: expected a space, found a line end"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.Bytes, ReadRules::Exact, read(c.Rule, c.Min, c.Max)).Stderr, c.Message + " \n")
        << c.Bytes;
  }
  // Under the classic rules the items may stand on several lines.
  EXPECT_EQ(Run("1\n2 3\t4\n", ReadRules::Classic, read(Sequence::Any, 1, 4)).Stderr,
            Shown("1 2 3 4"));
  // A permutation needs as many values as its bounds hold: the validator's fault.
  // Its range is measured unsigned, to the ends of the int64 range.
  constexpr std::int64_t Min = INT64_MIN, Max = INT64_MAX;
  for (const auto& [min, max, said] :
       std::vector<std::tuple<std::int64_t, std::int64_t, std::string>>{
           {1, 5, "[1, 5] has 5 values"},
           {Min, Max,
            "[-9223372036854775808, 9223372036854775807] has 18446744073709551616 values"},
           {-Max, Max,
            "[-9223372036854775807, 9223372036854775807] has 18446744073709551615 values"},
           {5, 1, "[5, 1] has 0 values"}}) {
    const RunResult r = Run("1 2 3 4\n", ReadRules::Exact, read(Sequence::Permutation, min, max));
    EXPECT_EQ(r.ExitCode, 3);
    EXPECT_EQ(r.Stderr, "OBLOMa permutation of " + said + ", not 4 (p) \n");
  }
  EXPECT_EQ(Run("9223372036854775807 9223372036854775804 9223372036854775806 "
                "9223372036854775805\n",
                ReadRules::Exact, read(Sequence::Permutation, Max - 3, Max))
                .ExitCode,
            0);
  const auto none = [](InputStream& s) {
    s.ReadInt64s(nullptr, 0, INT64_MIN, INT64_MAX, "p", Sequence::Permutation);
    return Compose("none");
  };
  EXPECT_EQ(Run("\n", ReadRules::Exact, none).Stderr,
            "OBLOMa permutation of [-9223372036854775808, 9223372036854775807] has "
            "18446744073709551616 values, not 0 (p) \n");
}

TEST_F(RulesTest, TheFastIntegerPathsAgreeWithTheGeneralOnesWhereverATokenStands) {
  // Each token at the buffer's start, in its middle and across its end, so
  // that both the word-at-a-time path and the general one read it.
  const std::string tokens[] = {"9223372036854775807",
                                "-9223372036854775808",
                                "9223372036854775808",
                                "-9223372036854775809",
                                "1234567890123456789",
                                "12345678901234567890",
                                "+5",
                                "-0",
                                "007",
                                "0",
                                "$FF",
                                "12345678",
                                "123456789",
                                "1234567890123456",
                                "12345678901234567"};
  for (const std::string& token : tokens) {
    for (const std::size_t at :
         {std::size_t{0}, std::size_t{1000}, std::size_t{131060}, std::size_t{131071}}) {
      const std::string bytes = std::string(at, ' ') + token + " \n";
      const auto parsed =
          ParseInt64(reinterpret_cast<const unsigned char*>(token.data()), token.size());
      const bool strictForm = parsed && token[0] != '+' && token[0] != '$' && token != "-0" &&
                              !(token.size() > 1 && token[0] == '0');
      const RunResult classic =
          Run(bytes, ReadRules::Classic, [](InputStream& s) { return Compose(s.ReadInt64()); });
      EXPECT_EQ(classic.ExitCode, parsed ? 0 : 2) << token << " at " << at;
      if (parsed) {
        EXPECT_EQ(classic.Stderr, Shown(std::to_string(*parsed))) << token;
      }
      const RunResult strict = Run(bytes, ReadRules::Classic, [](InputStream& s) {
        return Compose(s.ReadStrictInt64(INT64_MIN, INT64_MAX, "x"));
      });
      EXPECT_EQ(strict.ExitCode, strictForm ? 0 : 2) << token << " at " << at;
      // By the Exact rules, where the blanks before it are refused, the token
      // stands first on a line after a long one.
      const std::string line = std::string(at, 'a') + "\n" + token + "\n";
      const RunResult exact = Run(line, ReadRules::Exact, [](InputStream& s) {
        (void)s.ReadWord();
        s.ReadLineEnd();
        const std::int64_t v = s.ReadInt64();
        s.ReadLineEnd();
        return Compose(v);
      });
      EXPECT_EQ(exact.ExitCode, at == 0 ? 2 : strictForm ? 0 : 2) << token << " at " << at;
      if (at != 0 && strictForm) {
        EXPECT_EQ(exact.Stderr, Shown(std::to_string(*parsed))) << token;
      }
    }
  }
}

TEST_F(RulesTest, ALongSequenceIsReadAcrossBuffersAndItsFaultNamedWhereItStands) {
  // 100000 increasing values on one line, 700 KB, the last one out of order.
  std::string bytes;
  for (int i = 0; i < 100000; ++i) bytes += (i ? " " : "") + std::to_string(1000000 + i * 3);
  const auto body = [](InputStream& s) {
    std::vector<std::int64_t> v(100000);
    s.ReadInt64s(v.data(), v.size(), 0, 2000000, "v", Sequence::Increasing);
    s.ReadLineEnd();
    return Compose(v[0], ' ', v[99999]);
  };
  EXPECT_EQ(Run(bytes + "\n", ReadRules::Exact, body).Stderr, Shown("1000000 1299997"));
  const std::size_t lastSpace = bytes.rfind(' ');
  const std::string broken = bytes.substr(0, lastSpace) + " 1299994\n";
  EXPECT_EQ(Run(broken, ReadRules::Exact, body).Stderr,
            "Wrong Answerline 1, column " + std::to_string(lastSpace + 2) +
                ": v[99999] = 1299994 is not above v[99998] = 1299994 (indices from 0) \n");
  // A permutation of 1..100000, the same way.
  std::string perm;
  for (int i = 0; i < 100000; ++i) perm += (i ? " " : "") + std::to_string(100000 - i);
  const auto permutation = [](InputStream& s) {
    std::vector<std::int32_t> p(100000);
    s.ReadLongs(p.data(), p.size(), 1, 100000, "p", Sequence::Permutation);
    s.ReadLineEnd();
    return Compose(p[0], ' ', p[99999]);
  };
  EXPECT_EQ(Run(perm + "\n", ReadRules::Exact, permutation).Stderr, Shown("100000 1"));
  const std::string repeated = perm.substr(0, perm.rfind(' ')) + " 7\n";
  EXPECT_EQ(Run(repeated, ReadRules::Exact, permutation).Stderr,
            "Wrong Answerline 1, column " + std::to_string(perm.rfind(' ') + 2) +
                ": p[99999] = 7 repeats (indices from 0) \n");
  // A distinct sequence's repeat is named where it stands, not where the
  // reading ended: early, amid, and past many buffers' edges, by either rule.
  const auto distinct = [](InputStream& s) {
    std::vector<std::int64_t> d(100000);
    s.ReadInt64s(d.data(), d.size(), 0, 2000000, "d", Sequence::Distinct);
    s.ReadLineEnd();
    return Compose(d[0], ' ', d[99999]);
  };
  for (const std::size_t at : {std::size_t{3}, std::size_t{777}, std::size_t{54321}}) {
    std::string values;
    std::size_t column = 0;
    for (std::size_t i = 0; i < 100000; ++i) {
      if (i) values += ' ';
      if (i == at) column = values.size() + 1;
      values += std::to_string(i == at ? 1000007 : 1000000 + (i * 7919) % 100000);
    }
    values.replace(column - 1, 7, std::to_string(1000000 + (1 * 7919) % 100000));
    for (const ReadRules rules : {ReadRules::Exact, ReadRules::Format}) {
      EXPECT_EQ(Run(values + "\n", rules, distinct).Stderr,
                "Wrong Answerline 1, column " + std::to_string(column) + ": d[" +
                    std::to_string(at) + "] = " + std::to_string(1000000 + 7919) +
                    " repeats (indices from 0) \n")
          << at;
    }
  }
  EXPECT_EQ(Run("7 8 9 7 10 11\n", ReadRules::Exact,
                [](InputStream& s) {
                  std::int64_t a[6];
                  s.ReadInt64s(a, 6, 0, 99, "a", Sequence::Distinct);
                  return Compose(a[0]);
                })
                .Stderr,
            "Wrong Answerline 1, column 7: a[3] = 7 repeats (indices from 0) \n");
}

// A distinct sequence's first repeat is named where it stands, by a plain
// model: random lengths and widths of values (so that repeats fall on every
// buffer edge), one repeat or none, under either rule.
TEST_F(RulesTest, ADistinctSequencesFirstRepeatStandsWhereAModelSaysByProperty) {
  std::mt19937_64 random(41);
  for (int round = 0; round < 60; ++round) {
    const std::size_t count = 1 + random() % 60000;
    std::int64_t base = 0;
    for (int digits = static_cast<int>(random() % 18); digits > 0; --digits) base = base * 10 + 9;
    std::vector<std::int64_t> values(count);
    std::int64_t next = base;
    for (std::int64_t& v : values) v = (next += 1 + static_cast<std::int64_t>(random() % 3));
    std::shuffle(values.begin(), values.end(), random);
    if (count > 1 && random() % 4 != 0) {
      const std::size_t at = 1 + random() % (count - 1);
      values[at] = values[random() % at];
    }
    std::string bytes;
    std::vector<std::size_t> columns(count);
    for (std::size_t i = 0; i < count; ++i) {
      if (i) bytes += ' ';
      columns[i] = bytes.size() + 1;
      bytes += std::to_string(values[i]);
    }
    // The model: the first item that an earlier one equals.
    std::size_t first = count;
    std::set<std::int64_t> earlier;
    for (std::size_t i = 0; i < count && first == count; ++i) {
      if (!earlier.insert(values[i]).second) first = i;
    }
    const auto read = [count](InputStream& s) {
      std::vector<std::int64_t> d(count);
      s.ReadInt64s(d.data(), d.size(), 0, INT64_MAX, "d", Sequence::Distinct);
      s.ReadLineEnd();
      return Compose("read");
    };
    for (const ReadRules rules : {ReadRules::Exact, ReadRules::Format}) {
      const std::string said = Run(bytes + "\n", rules, read).Stderr;
      if (first == count) {
        EXPECT_EQ(said, Shown("read")) << round;
      } else {
        EXPECT_EQ(said, "Wrong Answerline 1, column " + std::to_string(columns[first]) + ": d[" +
                            std::to_string(first) + "] = " + std::to_string(values[first]) +
                            " repeats (indices from 0) \n")
            << round;
      }
    }
  }
}

}  // namespace
