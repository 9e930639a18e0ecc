// A set of byte values with a membership test, built at compile time.
#ifndef CHECKLIB_CHAR_SET_H_
#define CHECKLIB_CHAR_SET_H_

#include <cstdint>
#include <initializer_list>

#include "checklib/types.h"

namespace checklib {

// Byte c is bit c & 63 of Words[c >> 6]: 'A' (65) is bit 1 of Words[1].
struct CharSet {
  std::uint64_t Words[4];

  static constexpr CharSet Of(std::initializer_list<unsigned char> members) {
    CharSet set{};
    for (unsigned char c : members) set.Words[c >> 6] |= std::uint64_t{1} << (c & 63);
    return set;
  }
  // The bytes from first to last, both included: Range('a', 'z').
  static constexpr CharSet Range(unsigned char first, unsigned char last) {
    CharSet set{};
    // The counter is wider than a byte, so the loop still ends when last is 255; first above last
    // gives the empty set.
    for (unsigned c = first; c <= last; ++c) set.Words[c >> 6] |= std::uint64_t{1} << (c & 63);
    return set;
  }
  constexpr bool Contains(unsigned char c) const { return ((Words[c >> 6] >> (c & 63)) & 1) != 0; }
  constexpr CharSet operator|(const CharSet& other) const {
    return {{Words[0] | other.Words[0], Words[1] | other.Words[1], Words[2] | other.Words[2],
             Words[3] | other.Words[3]}};
  }
  // Changes a copy, and removing an absent byte has no effect.
  constexpr CharSet Without(unsigned char c) const {
    CharSet set = *this;
    set.Words[c >> 6] &= ~(std::uint64_t{1} << (c & 63));
    return set;
  }
};

inline constexpr CharSet Blanks = CharSet::Of({0x09, 0x0A, 0x0D, 0x20});
inline constexpr CharSet TokenStops = CharSet::Of({0x09, 0x0A, 0x0D, EndMarker, 0x20});
inline constexpr CharSet LineBlanks = CharSet::Of({0x09, 0x20});
inline constexpr CharSet LineEnds = CharSet::Of({0x0A, 0x0D, EndMarker});

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::Blanks;
using checklib::CharSet;
using checklib::LineBlanks;
using checklib::LineEnds;
using checklib::TokenStops;

#endif  // CHECKLIB_CHAR_SET_H_
