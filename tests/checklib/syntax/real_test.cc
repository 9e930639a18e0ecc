// Real numbers: the token syntax and its values, the comparison within an
// error bound, their text, and the stream's reader.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "checklib/input_stream.h"
#include "checklib/read/stream_control.h"
#include "checklib/real_compare.h"
#include "checklib/real_syntax.h"
#include "checklib/syntax/exact_decimal.h"
#include "numfmt/numfmt.h"
#include "tests/support/support.h"

// The library's own names, which a test reaches.
using namespace checklib;

namespace {

using testing_support::RunInChild;
using testing_support::TempDir;

// The length goes along with the pointer, so a zero byte inside a token reaches the parser instead
// of ending the text: the row "1\0" of size 2 must be refused.
std::optional<double> Parse(const std::string& token) {
  return ParseReal(reinterpret_cast<const unsigned char*>(token.data()), token.size());
}

// Copies by the stored length, without relying on a terminating zero.
std::string Str(const ShortString& s) { return std::string(s.Chars(), s.Length); }

struct SyntaxCase {
  std::string Token;
  std::optional<double> Value;
};

void PrintTo(const SyntaxCase& c, std::ostream* os) { *os << '"' << c.Token.substr(0, 30) << '"'; }

class RealSyntaxTest : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(RealSyntaxTest, ConvertsOrRejects) {
  const auto value = Parse(GetParam().Token);
  // Must be an ASSERT: past it both sides are known to hold a value or both to be empty, which the
  // dereferences below rely on.
  ASSERT_EQ(value.has_value(), GetParam().Value.has_value());
  if (!value) return;
  // Bit for bit: the sign of zero counts.
  EXPECT_EQ(*value, *GetParam().Value);
  // -0.0 == 0.0 holds, so the comparison above would let "-0" read as plain zero; only the sign
  // bit tells them apart.
  EXPECT_EQ(std::signbit(*value), std::signbit(*GetParam().Value));
}

constexpr std::optional<double> No = std::nullopt;
constexpr double Max = std::numeric_limits<double>::max();

// 9007199254740993 is 2^53 + 1, midway between the doubles ending in 992 and 994, and goes to the
// even 992; the tail of 1e-16 lifts it past the middle, to 994. In the long rows the exponent
// undoes the zeros: a 1 at decimal place 99991 times 1e99991 is exactly 1. The row with 150000
// zeros would also be 1, but is refused for its length.
INSTANTIATE_TEST_SUITE_P(
    Tokens, RealSyntaxTest,
    ::testing::Values(
        SyntaxCase{"0", 0.0}, SyntaxCase{"-0", -0.0}, SyntaxCase{"+0.0", 0.0},
        SyntaxCase{"1.5", 1.5}, SyntaxCase{"-2.25", -2.25}, SyntaxCase{"+3", 3.0},
        SyntaxCase{"007.50", 7.5}, SyntaxCase{"1e3", 1000.0}, SyntaxCase{"1E+3", 1000.0},
        SyntaxCase{"25e-1", 2.5}, SyntaxCase{"0.1", 0.1},
        SyntaxCase{"123456789012345678901", 123456789012345678901.0},
        // Correctly rounded, including a halfway case past 17 digits.
        SyntaxCase{"9007199254740993", 9007199254740992.0},
        SyntaxCase{"9007199254740993.0000000000000001", 9007199254740994.0},
        SyntaxCase{"1.7976931348623157e308", Max}, SyntaxCase{"-1.7976931348623157e308", -Max},
        SyntaxCase{"4.9406564584124654e-324", 4.9406564584124654e-324},
        // Beyond the largest double is not a real; below the smallest is 0.
        SyntaxCase{"1.8e308", No}, SyntaxCase{"1e99999999999999999999", No},
        SyntaxCase{"1e-400", 0.0}, SyntaxCase{"-1e-400", -0.0},
        SyntaxCase{"0.0000000001e-99999999999999", 0.0}, SyntaxCase{"0e99999", 0.0},
        SyntaxCase{"0." + std::string(240, '0') + "1e-100", 0.0},
        SyntaxCase{std::string(250, '0') + "1.5", 1.5},
        // Exact up to MaxRealLength, whatever the digits do to the order;
        // refused past it.
        SyntaxCase{"0." + std::string(99990, '0') + "1e99991", 1.0},
        SyntaxCase{std::string(99990, '0') + "1e-1", 0.1},
        SyntaxCase{"0." + std::string(150000, '0') + "1e150001", No},
        // Strict: no bare dot, no missing digits, no words or other bases.
        SyntaxCase{"", No}, SyntaxCase{"+", No}, SyntaxCase{"-", No}, SyntaxCase{".", No},
        SyntaxCase{".5", No}, SyntaxCase{"1.", No}, SyntaxCase{"-.5", No}, SyntaxCase{"1e", No},
        SyntaxCase{"1e+", No}, SyntaxCase{"e5", No}, SyntaxCase{"1.5.2", No},
        SyntaxCase{"1e5.5", No}, SyntaxCase{"++1", No}, SyntaxCase{"+-1", No},
        SyntaxCase{"inf", No}, SyntaxCase{"-inf", No}, SyntaxCase{"nan", No},
        SyntaxCase{"infinity", No}, SyntaxCase{"0x1p3", No}, SyntaxCase{"0x10", No},
        SyntaxCase{"$10", No}, SyntaxCase{"1,5", No}, SyntaxCase{"1 ", No}, SyntaxCase{" 1", No},
        SyntaxCase{"1d", No}, SyntaxCase{"1f", No}, SyntaxCase{std::string("1\0", 2), No},
        SyntaxCase{"\xB1"
                   "1",
                   No}));

// Epsilon serves as both bounds: the pair passes if the difference is at most Epsilon, or at most
// Epsilon times the magnitude of Answer. The roles are not symmetric, so swapping Output and
// Answer can change the result.
struct CompareCase {
  double Output, Answer, Epsilon;
  bool Within;
};

void PrintTo(const CompareCase& c, std::ostream* os) {
  *os << c.Output << " vs " << c.Answer << " eps " << c.Epsilon;
}

class RealsWithinTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(RealsWithinTest, AcceptsWithinEitherBound) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(RealsWithin(c.Output, c.Answer, c.Epsilon), c.Within);
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// 2000000 against 1000000 differs by the whole answer, so 0.5 refuses it, though measured against
// the output it would just pass. For -Max against Max the difference is 2 * Max, beyond any finite
// double: 2 must still accept it and 1.5 refuse it, which a plain subtraction giving infinity
// could not tell apart. Equal infinities pass although their difference is NaN.
INSTANTIATE_TEST_SUITE_P(
    Pairs, RealsWithinTest,
    ::testing::Values(
        // Absolute error, the boundary as written included.
        CompareCase{1.000001, 1, 1e-6, true}, CompareCase{0.999999, 1, 1e-6, true},
        CompareCase{1.0000011, 1, 1e-6, false}, CompareCase{0.9999989, 1, 1e-6, false},
        CompareCase{0.1, 0.2, 0.1, true}, CompareCase{3.3, 1.1, 2.2, true},
        CompareCase{-0.0000005, 0.0000005, 1e-6, true}, CompareCase{0.000001, 0, 1e-6, true},
        CompareCase{-0.000001, 0, 1e-6, true}, CompareCase{0.0000010001, 0, 1e-6, false},
        // Relative error, to the answer.
        CompareCase{1000001, 1000000, 1e-6, true}, CompareCase{1000002, 1000000, 1e-6, false},
        CompareCase{1.000001e300, 1e300, 1e-6, true},
        CompareCase{1.0000011e300, 1e300, 1e-6, false},
        CompareCase{-1.000001e-300, -1e-300, 1e-6, true},
        // The bound is to the answer, not to the output.
        CompareCase{2000000, 1000000, 0.5, false},
        // Zero's sign, no error allowed, and values that are not finite.
        CompareCase{-0.0, 0.0, 0, true}, CompareCase{0.0, -0.0, 1e-9, true},
        CompareCase{0.30000000000000004, 0.3, 0, false}, CompareCase{1, 1, 0, true},
        CompareCase{1.5, 1, -1, false}, CompareCase{1.5, 1, NaN, false},
        CompareCase{Inf, Inf, 1e-6, true}, CompareCase{Inf, Max, 1e-6, false},
        CompareCase{-Inf, Inf, 1e-6, false}, CompareCase{NaN, NaN, 1e-6, false},
        CompareCase{1, NaN, 1e-6, false}, CompareCase{Max, -Max, 1e-6, false},
        CompareCase{Max, Max, 1e-6, true},
        // Near the largest doubles nothing overflows to infinity.
        CompareCase{-Max, Max, 1, false}, CompareCase{Max, -Max, 1.5, false},
        CompareCase{-Max, Max, 2, true}, CompareCase{Max, Max / 2, 1, true},
        CompareCase{Max, Max / 2, 0.99, false}, CompareCase{-Max, 0.5, 1e300, false},
        CompareCase{Max, Max*(1 - 1e-9), 1e-6, true}, CompareCase{Max, 1e300, Max, true}));

// The first argument is the number's position, shown in brackets; the two values follow in the
// order given. The sign of a negative zero is kept.
TEST(RealMismatchTest, ShowsBothValuesInTheirShortestForm) {
  EXPECT_EQ(Str(RealMismatch(3, 0.1, 2.5e-7)), "Wrong number [3]: 0.1 <> 2.5e-07");
  EXPECT_EQ(Str(RealMismatch(1, -0.0, 1e300)), "Wrong number [1]: -0 <> 1e+300");
}

// A decimal text against a double exactly, with the C library's exact
// expansion of each double as the plain model: the expansion itself is
// equal, one unit more in its last digit above, one less below.
TEST(CompareExactlyTest, AgreesWithTheExactExpansion) {
  // A fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937_64 random(3);
  std::vector<double> values = {1e9, 0.1, 5e-324, 1.7976931348623157e308, 1, 0.5, 2.5e-308};
  for (int i = 0; i < 2000; ++i) {
    // Random bits spread the values over the whole exponent range, subnormals included. The sign
    // bit is cleared because the loop below tries both signs of each magnitude.
    std::uint64_t bits = random() & ~(std::uint64_t{1} << 63);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    // Infinities and NaN have no decimal expansion, and zero has no last nonzero digit to raise or
    // lower.
    if (std::isfinite(value) && value != 0) values.push_back(value);
  }
  static char text[2000];
  for (const double magnitude : values) {
    for (const double value : {magnitude, -magnitude}) {
      // A double has at most 767 significant digits, so 1100 decimals print each one in full, with
      // zeros to fill. Sign, digit, point, decimals and exponent come to at most 1108 characters,
      // well within the buffer.
      std::snprintf(text, sizeof text, "%.1100e", value);
      std::string exact = text;
      const std::size_t e = exact.find('e');
      // Steps back from the exponent over the filling zeros. The scan stops at the point at the
      // latest: 1 prints as 1.000...e+00 and leaves last on the point.
      std::size_t last = e - 1;
      while (exact[last] == '0') --last;
      SCOPED_TRACE(exact.substr(0, last + 1) + exact.substr(e));
      ASSERT_LT(exact.size(), 1200u);
      EXPECT_EQ(checklib_detail::CompareExactly(exact, value), 0);
      // The same number without its filling zeros must still compare equal. For a value such as 1
      // this leaves "1.e+00", a bare point that ParseReal refuses but this comparison takes.
      const std::string cut = exact.substr(0, last + 1) + exact.substr(e);
      EXPECT_EQ(checklib_detail::CompareExactly(cut, value), 0);
      // One more in the digit after the last: past it by its sign.
      const std::string more = exact.substr(0, last + 1) + "1" + exact.substr(e);
      // The extra digit raises the magnitude, so a negative text moves down: the result is the
      // text's side of the value, 1 above and -1 below.
      EXPECT_EQ(checklib_detail::CompareExactly(more, value), value > 0 ? 1 : -1);
      // With last on the point there is no decimal to lower. Otherwise it is a nonzero digit, so
      // taking one away needs no borrow.
      if (exact[last] != '.') {
        std::string less = cut;
        less[last] = static_cast<char>(less[last] - 1);
        // Demands a nonzero digit before the exponent, so that the lowered text is not merely a
        // spelling of zero.
        if (less.find_first_of("123456789") < less.find('e')) {
          EXPECT_EQ(checklib_detail::CompareExactly(less, value), value > 0 ? -1 : 1);
        }
      }
    }
  }
  // Doubles near 1e9 lie about 1.2e-7 apart, so converting this text to a double first would lose
  // the 1e-10 and report equality.
  EXPECT_EQ(checklib_detail::CompareExactly("1000000000.0000000001", 1e9), 1);
  EXPECT_EQ(checklib_detail::CompareExactly("+1e9", 1e9), 0);
  EXPECT_EQ(checklib_detail::CompareExactly(".5", 0.5), 0);
  EXPECT_EQ(checklib_detail::CompareExactly("-0.0", 0), 0);
  // The double nearest to 0.1 is slightly larger, about 0.1000000000000000055, so the text lies
  // below it.
  EXPECT_EQ(checklib_detail::CompareExactly("0.1", 0.1), -1);
  // ParseReal turns this token into 0, but the exact comparison must still see it as above zero.
  EXPECT_EQ(checklib_detail::CompareExactly("1e-400", 0), 1);
}

// The shortest form is plain from 1e-5 up to but not including 1e16, and has an exponent outside
// that: 0.00001 stays plain while 0.0000099 becomes 9.9e-06. At 150 decimals -Max needs a sign,
// 309 digits, a point and the decimals, 461 characters in all, so it reaches the cut.
TEST(FormatRealTest, PrecisionOrShortest) {
  EXPECT_EQ(Str(FormatReal(0.1, ShortestReal)), "0.1");
  EXPECT_EQ(Str(FormatReal(123456789.0, ShortestReal)), "123456789");
  EXPECT_EQ(Str(FormatReal(-0.0, ShortestReal)), "-0");
  EXPECT_EQ(Str(FormatReal(1e6, ShortestReal)), "1000000");
  EXPECT_EQ(Str(FormatReal(0.00001, ShortestReal)), "0.00001");
  EXPECT_EQ(Str(FormatReal(0.0000099, ShortestReal)), "9.9e-06");
  EXPECT_EQ(Str(FormatReal(-123456789012345.6, ShortestReal)), "-123456789012345.6");
  EXPECT_EQ(Str(FormatReal(1e16, ShortestReal)), "1e+16");
  EXPECT_EQ(Str(FormatReal(123456789012345680000.0, ShortestReal)), "1.2345678901234568e+20");
  EXPECT_EQ(Str(FormatReal(1.0 / 3, 0)), "0");
  EXPECT_EQ(Str(FormatReal(2.5, 0)), "2");  // halfway to even, as printf does
  EXPECT_EQ(Str(FormatReal(1.0 / 3, 6)), "0.333333");
  EXPECT_EQ(Str(FormatReal(-1.25, 3)), "-1.250");
  EXPECT_EQ(Str(FormatReal(Inf, 2)), "inf");
  EXPECT_EQ(Str(FormatReal(-Inf, ShortestReal)), "-inf");
  // The widest text is cut at 255 bytes; precision stops at 150 digits.
  EXPECT_EQ(FormatReal(-Max, 150).Length, 255u);
  // One 5 and 149 zeros make the 150 decimals at which a larger precision stops.
  EXPECT_EQ(Str(FormatReal(0.5, 32767)), "0.5" + std::string(149, '0'));
}

// The C++ library's shortest and fixed forms, the reference the formatting
// on printf and strtod must match byte for byte.
std::string Reference(double value, int precision) {
  // The widest request below is a sign, 309 digits, a point and 24 decimals, 335 characters, so
  // the conversion always fits.
  char text[512];
  std::to_chars_result written;
  if (precision >= 0) {
    written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
  } else {
    const double magnitude = std::fabs(value);
    // Zero needs its own case: it is below 1e-5 and would otherwise come out as 0e+00.
    const bool plain = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e16);
    written = std::to_chars(text, text + sizeof text, value,
                            plain ? std::chars_format::fixed : std::chars_format::scientific);
  }
  // to_chars writes no terminating zero, so the end pointer alone gives the length.
  return std::string(text, written.ptr);
}

TEST(FormatRealTest, MatchesTheShortestExactFormEverywhere) {
  std::mt19937_64 random(20261222);
  std::vector<double> values = {5e-324,
                                2.2250738585072014e-308,
                                Max,
                                1e-5,
                                9.999999999999999e-6,
                                1e16,
                                9999999999999998.0,
                                0.1,
                                0.3,
                                2.0 / 3,
                                1e23,
                                8.41e21};
  // Every power of two, where a double's neighbours lie nearer on one side.
  for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
  // Each round adds a random bit pattern, mostly of extreme size, and an everyday value with up to
  // three decimals, below 100000.
  for (int i = 0; i < 40000; ++i) {
    double v;
    const std::uint64_t bits = random();
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    values.push_back(static_cast<double>(random() % 100000000) / 1000);
  }
  for (const double v : values) {
    ASSERT_EQ(Str(FormatReal(v, ShortestReal)), Reference(v, -1)) << v;
    ASSERT_EQ(Str(FormatReal(-v, ShortestReal)), Reference(-v, -1)) << v;
  }
  for (int i = 0; i < 20000; ++i) {
    const double v = values[random() % values.size()];
    const int precision = static_cast<int>(random() % 25);
    const std::string reference = Reference(v, precision);
    // FormatReal cuts its text at 255 characters and to_chars does not, so longer references, such
    // as 1e300 in fixed form, cannot be compared.
    if (reference.size() <= 255) {
      ASSERT_EQ(Str(FormatReal(v, precision)), reference) << v;
    }
  }
}

// Also the base of the failure tests below. GoogleTest builds a new fixture for each test, and the
// directory member lives until that test ends, so the file is there while the child reads it.
class ReadRealTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& bytes) { return dir_.Write("f", bytes); }
  TempDir dir_;
};

// The bytes cover leading blanks and a space, a tab and a line break as stops. The 7 lies behind
// the \x1A end marker, so SeekEnd must report the end without reaching it.
TEST_F(ReadRealTest, ReadsTokensByTheStreamRules) {
  const std::string path = Write(" 1.5\r\n-2e3\t+0.25 \x1A 7");
  // A failed read ends the whole process with a verdict, so the reads run in a child and only its
  // exit code comes back.
  const auto r = RunInChild({}, [&] {
    static InputStream s;
    checklib_detail::StreamControl::Open(s, path.c_str(), Output);
    // Declarators in one declaration are evaluated from left to right, so a, b and c take the
    // tokens in file order; as arguments of one call they would have no fixed order.
    const double a = s.ReadReal(), b = s.ReadReal(), c = s.ReadReal();
    // The stop after the token stays current; the end marker ends the data.
    const bool ok = a == 1.5 && b == -2000 && c == 0.25 && s.Current() == ' ' && s.SeekEnd();
    // Ends the child at once, without running static destructors or exit handlers.
    std::_Exit(ok ? 0 : 1);
  });
  EXPECT_EQ(r.ExitCode, 0);
}

struct BadReal {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* Name;
  std::string Bytes;
  FileRole Role;
  std::string Console;  // "(name)" stands for " (" + file name + ")"
  int ExitCode;
};

void PrintTo(const BadReal& c, std::ostream* os) { *os << c.Name; }

// Takes the parameter through the interface alone, because ReadRealTest already derives from Test;
// TestWithParam would bring in a second Test base.
class BadRealTest : public ReadRealTest, public ::testing::WithParamInterface<BadReal> {};

TEST_P(BadRealTest, EndsTheRunWithTheRoleVerdict) {
  const BadReal& c = GetParam();
  const std::string path = Write(c.Bytes);
  const auto r = RunInChild({}, [&] {
    static InputStream s;
    checklib_detail::StreamControl::Open(s, path.c_str(), c.Role);
    s.ReadReal();
  });
  // The path is known only at run time, so the table carries a placeholder. The six characters of
  // "(name)" are replaced, parentheses included; rows for the Output role have none and stay as
  // they are.
  std::string console = c.Console;
  const auto at = console.find("(name)");
  if (at != std::string::npos) console.replace(at, 6, "(" + path + ")");
  EXPECT_EQ(r.Stderr, console);
  EXPECT_EQ(r.ExitCode, c.ExitCode);
}

const std::string RealExpected = " ожидалось вещ. число";

// The role decides the verdict: a bad token in Output gives "Wrong output format" and exit code 2,
// while one in Answer or Input gives OBLOM, the file name and 3. In AtTheEnd the marker comes
// before the 5, so the quoted token is empty; its literal is split because \x1A5 would read as a
// single escape. TooLong shows that the reader refuses 256 characters with its own message, though
// ParseReal takes far longer tokens.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRealTest,
    ::testing::Values(
        BadReal{"Word", "nan", Output, "Wrong output formatВместо \"nan\"" + RealExpected + " \n",
                2},
        BadReal{"BareDot", " .\n", Output, "Wrong output formatВместо \".\"" + RealExpected + " \n",
                2},
        BadReal{"Overflow", "1e309", Output,
                "Wrong output formatВместо \"1e309\"" + RealExpected + " \n", 2},
        BadReal{"AtTheEnd",
                " \r\n\x1A"
                "5",
                Output, "Wrong output formatВместо \"\"" + RealExpected + " \n", 2},
        BadReal{"TooLong", std::string(256, '1'), Output, "Wrong output formatLine too long \n", 2},
        BadReal{"InTheAnswer", "1,5", Answer, "OBLOMВместо \"1,5\"" + RealExpected + " (name) \n",
                3},
        BadReal{"InTheInput", "", Input, "OBLOMВместо \"\"" + RealExpected + " (name) \n", 3}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
