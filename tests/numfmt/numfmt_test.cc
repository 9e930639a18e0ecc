/*
 * Checks FormatNumber against a table of values, widths, bases and fill characters, and FormatInt
 * against the same rows where the base is 10 and the fill a space. A last test gives bases that
 * cannot be used and expects plain decimal.
 */
#include "numfmt/numfmt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::int32_t Value;
  std::int16_t Width;
  std::int16_t Base;
  char Fill;
  std::string Text;
};

// gtest finds this by argument type and uses it to show a failing row in readable form.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.Value << " width " << c.Width << " base " << c.Base << " fill '" << c.Fill << "'";
}

class FormatNumberTest : public ::testing::TestWithParam<Case> {};

TEST_P(FormatNumberTest, Formats) {
  const Case& c = GetParam();
  const ShortString s = FormatNumber(c.Value, c.Width, c.Base, c.Fill);
  EXPECT_EQ(std::string(s.Chars(), s.Length), c.Text)
      << c.Value << " width " << c.Width << " base " << c.Base;
  if (c.Base == 10 && c.Fill == ' ') {
    const ShortString i = FormatInt(c.Value, c.Width);
    EXPECT_EQ(std::string(i.Chars(), i.Length), c.Text);
  }
}

// Written as a subtraction because 2147483648 does not fit in an int before the minus is applied.
constexpr std::int32_t Min = -2147483647 - 1;

// Width 0 cuts nothing. A smaller width keeps the last digits and does not count the sign: -345 in
// 2 gives -45. Padding does count it and goes before it: -5 in 4 gives 00-5. The result then keeps
// its first 255 characters: -12 in 256 is 253 dots and -12, and loses the 2.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatNumberTest,
    ::testing::Values(Case{0, 0, 10, ' ', "0"}, Case{-7, 0, 10, ' ', "-7"},
                      Case{2147483647, 0, 10, ' ', "2147483647"},
                      Case{Min, 0, 10, ' ', "-2147483648"}, Case{255, 0, 16, ' ', "FF"},
                      Case{Min, 0, 16, ' ', "-80000000"}, Case{-1, 0, 2, ' ', "-1"},
                      Case{Min, 0, 2, ' ', "-1" + std::string(31, '0')},
                      Case{2147483647, 0, 2, ' ', std::string(31, '1')}, Case{35, 0, 16, ' ', "23"},
                      Case{5, 4, 2, '0', "0101"}, Case{0, 3, 10, ' ', "  0"},
                      Case{-5, 4, 10, ' ', "  -5"}, Case{-5, 4, 10, '0', "00-5"},
                      Case{42, 2, 10, '*', "42"}, Case{-42, 2, 10, '*', "-42"},
                      Case{-42, 3, 10, '*', "-42"}, Case{345, 2, 10, ' ', "45"},
                      Case{-345, 2, 10, ' ', "-45"}, Case{345, 1, 10, ' ', "5"},
                      Case{Min, 3, 10, ' ', "-648"}, Case{7, 300, 10, '.', std::string(255, '.')},
                      Case{-12, 256, 10, '.', std::string(253, '.') + "-1"},
                      Case{-12, 255, 10, '.', std::string(252, '.') + "-12"},
                      Case{7, 32767, 10, '.', std::string(255, '.')}));

TEST(FormatNumberContractTest, BasesOutsideTheRangeStillFinish) {
  for (std::int16_t base : {-3, 0, 1, 17, 100}) {
    const ShortString s = FormatNumber(1234, 0, base, ' ');
    EXPECT_EQ(std::string(s.Chars(), s.Length), "1234");
  }
}

}  // namespace
