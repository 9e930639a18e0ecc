#include "checklib/compose.h"
#include "platform/platform.h"

namespace {

// The code page's byte whose glyph is this whole UTF-8 sequence, or 0 when
// none is.
unsigned char Cp866Byte(const char* sequence, std::size_t size) {
  const auto unit = [&](std::size_t i) { return static_cast<unsigned>(sequence[i]) & 0xFF; };
  unsigned point = unit(0) & (0x7F >> size);
  for (std::size_t i = 1; i < size; ++i) point = (point << 6) | (unit(i) & 0x3F);
  return platform::Cp866ByteOf(point);
}

// The length of the UTF-8 sequence starting here, 0 when none starts here.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (size == 0 || lead > 0xF4 || at + size > text.size()) return 0;
  for (std::size_t i = 1; i < size; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  }
  return size;
}

// The character at the text's index: its size in the text, and its byte
// in the code page, 0 when it is shown as escapes.
struct Shown {
  std::size_t Size;
  unsigned char Glyph;
};
Shown CharacterAt(std::string_view text, std::size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  if (c >= 0x20 && c < 0x7F && c != '\\') return {1, c};
  if (c < 0x80) return {1, 0};
  const std::size_t size = SequenceLength(text, at);
  const unsigned char glyph = size != 0 ? Cp866Byte(text.data() + at, size) : 0;
  return glyph != 0 ? Shown{size, glyph} : Shown{1, 0};
}

}  // namespace

ShortString QuoteText(std::string_view text, std::size_t limit) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  // Whole when the text is within the limit and its escapes within the
  // message; else cut so that each piece is whole and "...\"" still fits,
  // an escape taking four bytes of the message for one of the text.
  bool whole = text.size() <= limit;
  for (std::size_t at = 0, bytes = 2; whole && at < text.size();) {
    const Shown c = CharacterAt(text, at);
    bytes += c.Glyph != 0 ? 1 : 4;
    whole = bytes <= ShortString::Capacity;
    at += c.Size;
  }
  ShortString shown = Compose("\"");
  std::size_t at = 0;
  while (at < text.size()) {
    const Shown c = CharacterAt(text, at);
    if (!whole && (at + c.Size > limit || shown.Length + std::size_t{c.Glyph != 0 ? 1u : 4u} + 4 >
                                              ShortString::Capacity)) {
      break;
    }
    if (c.Glyph != 0) {
      shown = Compose(shown, static_cast<char>(c.Glyph));
    } else {
      const auto b = static_cast<unsigned char>(text[at]);
      const char escape[4] = {'\\', 'x', Hex[b >> 4], Hex[b & 15]};
      shown = Compose(shown, std::string_view(escape, 4));
    }
    at += c.Size;
  }
  return Compose(shown, at < text.size() ? "...\"" : "\"");
}
