// UTF-8 characters one at a time, for the quoting of tokens and for the
// forms whose judges read UTF-8: a file of its own, linked by those alone.
#include "checklib/text/utf8.h"

namespace checklib {

std::size_t checklib_detail::Utf8Length(const unsigned char* text, std::size_t size,
                                        std::size_t at) {
  const unsigned lead = text[at];
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || length > size - at) return 0;
  // The second byte's range rules out the overlong forms, the surrogates
  // and what lies past U+10FFFF.
  const unsigned second = text[at + 1];
  const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((text[at + i] & 0xC0) != 0x80) return 0;
  }
  return length;
}

unsigned checklib_detail::Utf8Point(const unsigned char* sequence, std::size_t length) {
  unsigned point = sequence[0] & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (sequence[i] & 0x3Fu);
  return point;
}

bool checklib_detail::Utf8Invisible(unsigned point) {
  return point < 0xA0 || point == 0xAD || (point >= 0x200B && point <= 0x200F) ||
         (point >= 0x2028 && point <= 0x202E) || (point >= 0x2060 && point <= 0x206F) ||
         point == 0xFEFF || (point >= 0xFFF9 && point <= 0xFFFB);
}

}  // namespace checklib
