// A length-prefixed byte string of at most 255 bytes: file names, tokens,
// verdict names and messages.
#ifndef CHECKLIB_SHORT_STRING_H_
#define CHECKLIB_SHORT_STRING_H_

#include <cstddef>
#include <cstdint>

#include "checklib/standard.h"

namespace checklib {

struct ShortString {
  static constexpr std::size_t Capacity = 255;

  // Starts empty and zeroed, so that a default one is a constant, too.
  std::uint8_t Length = 0;
  unsigned char Data[Capacity] = {};

  // The first 255 bytes of a NUL-terminated text.
  static ShortString FromC(const char* text);

  // Appends as much of the bytes as fits; everything past 255 bytes is lost.
  constexpr void Append(const unsigned char* bytes, std::size_t size) {
    const std::size_t room = Capacity - Length;
    const std::size_t take = size < room ? size : room;
    for (std::size_t i = 0; i < take; ++i) Data[Length + i] = bytes[i];
    Length = static_cast<std::uint8_t>(Length + take);
  }
  constexpr void Append(const ShortString& other) { Append(other.Data, other.Length); }
  constexpr void Append(unsigned char c) { Append(&c, 1); }

  constexpr bool Empty() const { return Length == 0; }
  const char* Chars() const { return reinterpret_cast<const char*>(Data); }
};

namespace checklib_detail {

// A path as messages show it: the first 255 bytes of its text in the code
// page where the system's names are Unicode (Windows), else its bytes.
ShortString PathName(const char* path);
ShortString PathName(const char* path, std::size_t size);

}  // namespace checklib_detail

// Concatenation that keeps the first 255 bytes: all of the left part and as
// much of the right part as fits.
constexpr ShortString operator+(ShortString left, const ShortString& right) {
  left.Append(right);
  return left;
}

constexpr bool operator==(const ShortString& a, const ShortString& b) {
  if (a.Length != b.Length) return false;
  for (std::size_t i = 0; i < a.Length; ++i) {
    if (a.Data[i] != b.Data[i]) return false;
  }
  return true;
}

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::ShortString;

#endif  // CHECKLIB_SHORT_STRING_H_
