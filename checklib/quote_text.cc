/*
 * Quotes text for a message in code page 866: printable ASCII and UTF-8 sequences with a glyph
 * there take one byte each, and any other byte, or a backslash, becomes \x and two hex digits. The
 * limit counts bytes of the source, not of the result.
 */
#include <cstring>

#include "checklib/compose.h"
#include "platform/platform.h"

namespace {

// The code page's byte whose glyph is this UTF-8 sequence, or 0 when none is.
unsigned char Cp866Byte(const char* sequence, std::size_t size) {
  for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
    const unsigned char b = static_cast<unsigned char>(byte);
    char glyph[3];
    // The sizes are compared first, so memcmp reads only rendered bytes and a four-byte sequence
    // never matches.
    if (platform::RenderCp866(&b, 1, glyph) == size && std::memcmp(glyph, sequence, size) == 0) {
      return b;
    }
  }
  return 0;
}

// The length of the UTF-8 sequence starting here, 0 when none starts here.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // Bytes 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start an overlong
  // one.
  const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (size == 0 || lead > 0xF4 || at + size > text.size()) return 0;
  for (std::size_t i = 1; i < size; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  }
  return size;
}

}  // namespace

ShortString QuoteText(std::string_view text, std::size_t limit) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  ShortString shown = Compose("\"");
  std::size_t at = 0;
  while (at < text.size()) {
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t size = 1;
    unsigned char glyph = 0;
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      glyph = c;
    } else if (c >= 0x80) {
      size = SequenceLength(text, at);
      glyph = size != 0 ? Cp866Byte(text.data() + at, size) : 0;
      // Only the lead byte is escaped now; the rest follow in later rounds, so E2 82 AC without a
      // glyph gives \xE2\x82\xAC.
      if (glyph == 0) size = 1;
    }
    // A sequence is never split: at 9 with limit 10, a two-byte letter is left out.
    if (at + size > limit) break;
    if (glyph != 0) {
      shown = Compose(shown, static_cast<char>(glyph));
    } else {
      const char escape[4] = {'\\', 'x', Hex[c >> 4], Hex[c & 15]};
      shown = Compose(shown, std::string_view(escape, 4));
    }
    at += size;
  }
  return Compose(shown, at < text.size() ? "...\"" : "\"");
}
