/*
 * Checks the conversion of a token to a 32-bit signed integer against a table of tokens, each
 * paired with its value or with none for a refusal. Each row becomes one parameterised test that
 * passes the token by pointer and length and compares the optionals whole, so a wrong refusal
 * fails just as a wrong value does.
 */
#include "checklib/integer_syntax.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::optional<std::int32_t> Parse(const std::string& token) {
  return ParseInteger(reinterpret_cast<const unsigned char*>(token.data()), token.size());
}

struct Case {
  std::string Token;
  std::optional<std::int32_t> Value;
};

// GoogleTest finds this by argument lookup when it prints a parameter. Rows run to 260 characters,
// hence the cut.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.Token.substr(0, 20) << '"'; }

class IntegerSyntaxTest : public ::testing::TestWithParam<Case> {};

TEST_P(IntegerSyntaxTest, Converts) {
  EXPECT_EQ(Parse(GetParam().Token), GetParam().Value) << '"' << GetParam().Token << '"';
}

constexpr std::optional<std::int32_t> No = std::nullopt;

// A $ token is a 32-bit pattern: $FFFFFFFF is -1, its negation 1, and -$80000000 wraps back to
// itself. Decimals get no such wrap: 4294967296 is 2^32, which would pass as 0 if overflow went
// unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Tokens, IntegerSyntaxTest,
    ::testing::Values(Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1},
                      Case{"2147483648", No}, Case{"-2147483649", No}, Case{"+2147483648", No},
                      Case{"+7", 7}, Case{"-0", 0}, Case{"007", 7}, Case{"0", 0}, Case{"$1f", 31},
                      Case{"$1F", 31}, Case{"$FFFFFFFF", -1}, Case{"-$FFFFFFFF", 1},
                      Case{"$80000000", -2147483647 - 1}, Case{"-$80000000", -2147483647 - 1},
                      Case{"$000000001", 1}, Case{"$100000000", No}, Case{"+$7fffffff", 2147483647},
                      Case{"$", No}, Case{"-", No}, Case{"+", No}, Case{"", No}, Case{"+-1", No},
                      Case{"--1", No}, Case{"$-1", No}, Case{"$$1", No}, Case{"1.0", No},
                      Case{"1,5", No}, Case{"1e5", No}, Case{"0x10", No}, Case{"12a", No},
                      Case{"$1g", No}, Case{"1 ", No}, Case{std::string("1\0", 2), No},
                      Case{"\x0c"
                           "1",
                           No},
                      Case{"1\x0b", No}, Case{"\xB1", No},
                      // Leading zeros never count against the limit, however many.
                      Case{std::string(250, '0') + "2147483647", 2147483647},
                      Case{"-" + std::string(244, '0') + "2147483648", -2147483647 - 1},
                      Case{"$" + std::string(246, '0') + "FFFFFFFF", -1},
                      Case{std::string(255, '9'), No}, Case{"$" + std::string(254, 'F'), No},
                      Case{"99999999999999999999", No}, Case{"4294967296", No}));

}  // namespace
