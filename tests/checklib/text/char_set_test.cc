/*
 * Checks byte sets: the four named ones against plain comparisons over all 256 values, so that a
 * stray extra member fails as surely as a missing one, then union and removal, mostly at compile
 * time.
 */
#include "checklib/char_set.h"

#include <gtest/gtest.h>

namespace {

TEST(CharSetTest, NamedSetsHoldExactlyTheirMembers) {
  for (int c = 0; c < 256; ++c) {
    const auto b = static_cast<unsigned char>(c);
    const bool blank = c == 0x09 || c == 0x0A || c == 0x0D || c == 0x20;
    EXPECT_EQ(Blanks.Contains(b), blank) << c;
    EXPECT_EQ(TokenStops.Contains(b), blank || c == 0x1A) << c;
    EXPECT_EQ(LineBlanks.Contains(b), c == 0x09 || c == 0x20) << c;
    EXPECT_EQ(LineEnds.Contains(b), c == 0x0A || c == 0x0D || c == 0x1A) << c;
  }
}

TEST(CharSetTest, UnionAndRemovalReachEveryWord) {
  // Between them the two sets have a member in each 64-value quarter of the byte range, and 63 and
  // 64 sit on either side of a boundary.
  constexpr CharSet a = CharSet::Of({0, 63, 64});
  constexpr CharSet b = CharSet::Of({128, 255});
  constexpr CharSet both = a | b;
  static_assert(both.Contains(0) && both.Contains(63) && both.Contains(64));
  static_assert(both.Contains(128) && both.Contains(255) && !both.Contains(127));
  static_assert(!both.Without(255).Contains(255) && both.Without(255).Contains(128));
  EXPECT_TRUE((Blanks | CharSet::Of({EndMarker})).Contains(EndMarker));
}

}  // namespace
