// Text in the forms whose judges read UTF-8 (ICPC, CMS, DMOJ, the
// validators and generators): a ShortString stays code page 866, a byte a
// character, but a character the code page lacks is kept as its UTF-8
// between the bytes Utf8Open and Utf8Close, which are not shown.
#ifndef CHECKLIB_TEXT_UTF8_H_
#define CHECKLIB_TEXT_UTF8_H_

#include <cstddef>

#include "checklib/short_string.h"
#include "checklib/text/form.h"

namespace checklib {

namespace checklib_detail {

inline constexpr unsigned char Utf8Open = 0x0E;
inline constexpr unsigned char Utf8Close = 0x0F;

// The length of the whole, shortest-form UTF-8 character (not a surrogate)
// that starts at text[at], or 0 when none starts there.
std::size_t Utf8Length(const unsigned char* text, std::size_t size, std::size_t at);
// The code point of a whole character of that length.
unsigned Utf8Point(const unsigned char* sequence, std::size_t length);

// Characters that show nothing, or turn the text around them, in a judge's
// UTF-8: the C1 controls and the invisible format characters. They stay
// bytes, each shown by its glyph, so that a token never reads as another.
bool Utf8Invisible(unsigned point);

// Appends a text as those forms keep it, as much as fits with no character
// cut: each character the code page holds as its byte, every other whole
// character but an invisible one in a run, and a byte that starts none as it
// is. Returns how many of the bytes it took.
std::size_t AppendUtf8Text(ShortString& message, const unsigned char* bytes, std::size_t size);

// Bytes from a file, as a message shows them: as they are in the native
// form, as a text where the judge reads UTF-8.
inline ShortString FileText(const ShortString& bytes) {
  if (CurrentForm().Utf8Text == nullptr) return bytes;
  ShortString s{};
  (void)CurrentForm().Utf8Text(s, bytes.Data, bytes.Length);
  return s;
}

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_TEXT_UTF8_H_
