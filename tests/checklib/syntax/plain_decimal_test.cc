#include "checklib/syntax/plain_decimal.h"

#include <gtest/gtest.h>

#include <string>

#include "checklib/integer_syntax.h"

// The library's own names, which a test reaches.
using namespace checklib;

namespace {

// Parses the token followed by the stop, with room to spare behind it; the
// portable parser and, where the processor has it, the SSSE3 one.
std::vector<std::uint32_t> Stops(const std::string& token, char stop,
                                 std::vector<std::int32_t>& values) {
  std::string buffer = token + stop + std::string(32, ' ');
  const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.data());
  const auto end = static_cast<std::uint32_t>(buffer.size());
  std::vector<std::uint32_t> stops;
  std::int32_t value = 0;
  stops.push_back(plain_decimal::Parse(bytes, 0, end, value));
  values.push_back(value);
#if defined(__SSE2__)
  if (plain_decimal::BestBulkParser() >= 1) {
    value = 0;
    stops.push_back(plain_decimal::ParseSsse3(bytes, 0, end, value));
    values.push_back(value);
  }
#endif
  return stops;
}

TEST(PlainDecimalTest, AcceptsOnlyWhatTheIntegerSyntaxAcceptsAndAgrees) {
  const std::string tokens[] = {
      "0",           "7",           "-0",         "+0",         "-7",          "+7",
      "12345678",    "123456789",   "1234567890", "2147483647", "-2147483648", "2147483648",
      "-2147483649", "+2147483648", "9999999999", "0000000001", "00000000001", "12345678901",
      "-",           "+",           "",           "$1F",        "1a",          "1-",
      "--1",         "+-1",         "1.5",        "4294967295", "0999999999",  "x1",
      "*12",         ".5"};
  for (const std::string& token : tokens) {
    for (char stop : {' ', '\t', '\n', '\r', '\x1A'}) {
      SCOPED_TRACE(token + " then " + std::to_string(stop));
      std::vector<std::int32_t> values;
      const auto expected =
          ParseInteger(reinterpret_cast<const unsigned char*>(token.data()), token.size());
      const auto stops = Stops(token, stop, values);
      for (std::size_t i = 0; i < stops.size(); ++i) {
        // The fast path may leave a token to the general path, but what it
        // takes it must take exactly.
        if (stops[i] == 0) continue;
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(values[i], *expected);
        EXPECT_EQ(stops[i], token.size());
      }
      // Every plain token of up to ten digits is taken.
      const bool plain =
          !token.empty() && token.size() - (token[0] == '-' || token[0] == '+') <= 10 &&
          token.find_first_not_of("0123456789", token[0] == '-' || token[0] == '+') ==
              std::string::npos &&
          expected.has_value();
      if (plain) {
        for (std::uint32_t s : stops) EXPECT_EQ(s, token.size());
      }
    }
  }
}

TEST(PlainDecimalTest, NonStopsAfterTheDigitsAreLeftToTheGeneralPath) {
  for (char after : {'x', ',', '.', '$', '~', '\x7F'}) {
    std::vector<std::int32_t> values;
    for (std::uint32_t s : Stops("123", after, values)) EXPECT_EQ(s, 0u) << static_cast<int>(after);
  }
  // The bulk loop never hands its parser the other control bytes or those
  // from 0x80 up; the portable parser refuses them itself.
  for (char after : {'\0', '\x0B', '\x0C', '\x80', '\xFF'}) {
    const std::string buffer = std::string("123") + after + std::string(32, ' ');
    std::int32_t value;
    EXPECT_EQ(plain_decimal::Parse(reinterpret_cast<const unsigned char*>(buffer.data()), 0,
                                   static_cast<std::uint32_t>(buffer.size()), value),
              0u);
  }
}

TEST(PlainDecimalTest, NearTheBufferEndTheGeneralPathReads) {
  const std::string buffer = "12345 ";
  std::int32_t value;
  EXPECT_EQ(plain_decimal::Parse(reinterpret_cast<const unsigned char*>(buffer.data()), 0,
                                 static_cast<std::uint32_t>(buffer.size()), value),
            0u);
}

TEST(PlainDecimalTest, EightDigitsSpellsTheirValue) {
  // "12345678" with the first digit in the lowest byte, each as 0 to 9.
  std::uint64_t digits = 0;
  for (int i = 7; i >= 0; --i) digits = (digits << 8) | static_cast<std::uint64_t>(i + 1);
  EXPECT_EQ(plain_decimal::EightDigits(digits), 12345678u);
  EXPECT_EQ(plain_decimal::EightDigits(0x0909090909090909u), 99999999u);
  EXPECT_EQ(plain_decimal::EightDigits(0), 0u);
}

}  // namespace
