/*
 * Checks a string value that holds at most 255 bytes and drops what does not fit instead of
 * failing. Building from C text and joining both keep the leading bytes, and the tests look at
 * lengths just below, at and past the limit.
 */
#include "checklib/short_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>

namespace {

// Goes by Length and not by a terminator, so a zero byte inside the text would be compared too.
std::string Str(const ShortString& s) { return std::string(s.Chars(), s.Length); }

ShortString Of(const std::string& text) { return ShortString::FromC(text.c_str()); }

TEST(ShortStringTest, ConcatenationKeepsTheFirst255Bytes) {
  const std::string left(250, 'a');
  // 250 + 7 is 257 bytes: five of the seven letters fit and "gh" is dropped.
  EXPECT_EQ(Str(Of(left) + Of("bcdefgh")), left + "bcdef");
  EXPECT_EQ((Of(left) + Of("bcdefgh")).Length, 255);
  EXPECT_EQ(Str(Of(std::string(255, 'x')) + Of("y")), std::string(255, 'x'));
  // 250 + 5 is exactly 255, so nothing is lost.
  EXPECT_EQ(Str(Of(left) + Of("12345")), left + "12345");
}

TEST(ShortStringTest, CutAppliesAtEachConcatenation) {
  // (254 + "ab") + "c" loses "b" at the first step and "c" at the second.
  const ShortString s = Of(std::string(254, 'z')) + Of("ab") + Of("c");
  EXPECT_EQ(Str(s), std::string(254, 'z') + "a");
}

TEST(ShortStringTest, FromCTakesTheFirst255Bytes) {
  EXPECT_EQ(Str(Of(std::string(300, 'q'))), std::string(255, 'q'));
  EXPECT_TRUE(Of("").Empty());
  EXPECT_EQ(Of("\x80\xFF"), Of("\x80\xFF"));
  EXPECT_FALSE(Of("ab") == Of("abc"));
}

TEST(ShortStringTest, IsASmallPlainValue) {
  static_assert(sizeof(ShortString) == 256);
  static_assert(std::is_trivially_copyable_v<ShortString>);
}

TEST(ShortStringTest, StartsEmptyWithoutAnInitialiser) {
  // Over a buffer full of garbage, so that an uninitialised length shows.
  alignas(ShortString) unsigned char storage[sizeof(ShortString)];
  std::memset(storage, 0xA5, sizeof storage);
  const ShortString* s = new (storage) ShortString;
  EXPECT_TRUE(s->Empty());
  ShortString m;
  m.Append(reinterpret_cast<const unsigned char*>("ab"), 2);
  EXPECT_EQ(std::string(m.Chars(), m.Length), "ab");
}

}  // namespace
