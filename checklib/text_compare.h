// Words compared as judges compare them: byte for byte, or with ASCII case
// ignored (A to Z equal a to z, no other folding).
#ifndef CHECKLIB_TEXT_COMPARE_H_
#define CHECKLIB_TEXT_COMPARE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checklib/standard.h"

namespace checklib {

enum LetterCase : std::uint8_t {
  ExactCase = 0,
  AnyCase = 1,
};

// True when the texts are equal with ASCII case ignored.
constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    const auto lowerX = static_cast<unsigned char>(x >= 'A' && x <= 'Z' ? x + 32 : x);
    const auto lowerY = static_cast<unsigned char>(y >= 'A' && y <= 'Z' ? y + 32 : y);
    if (lowerX != lowerY) return false;
  }
  return true;
}

// True when the texts are equal by the rule.
constexpr bool SameText(std::string_view a, std::string_view b, LetterCase match) {
  return match == AnyCase ? EqualIgnoringCase(a, b) : a == b;
}

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::AnyCase;
using checklib::EqualIgnoringCase;
using checklib::ExactCase;
using checklib::LetterCase;
using checklib::SameText;

#endif  // CHECKLIB_TEXT_COMPARE_H_
