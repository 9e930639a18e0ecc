#include "checklib/compose.h"
#include "checklib/text/form.h"
#include "checklib/text/utf8.h"
#include "platform/platform.h"

namespace checklib {

namespace {

// How the character at the text's index is shown: its byte in the code
// page, its own UTF-8 in a run (in the forms that keep them), or its first
// byte as an escape.
enum class Kind { Glyph, Run, Escape };
struct Shown {
  std::size_t Size;  // in the text
  Kind How;
  unsigned char Glyph;
};
Shown CharacterAt(std::string_view text, std::size_t at) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char c = bytes[at];
  if (c >= 0x20 && c < 0x7F && c != '\\') return {1, Kind::Glyph, c};
  const std::size_t size = c < 0x80 ? 0 : checklib_detail::Utf8Length(bytes, text.size(), at);
  if (size == 0) return {1, Kind::Escape, 0};
  const unsigned point = checklib_detail::Utf8Point(bytes + at, size);
  const unsigned char glyph = platform::Cp866ByteOf(point);
  if (glyph != 0) return {size, Kind::Glyph, glyph};
  if (checklib_detail::CurrentForm().Utf8Text != nullptr && !checklib_detail::Utf8Invisible(point))
    return {size, Kind::Run, 0};
  return {1, Kind::Escape, 0};
}

// The message bytes that the character adds after the previous one, a
// run's open and close counted with its first character.
std::size_t Cost(const Shown& c, bool run) {
  if (c.How == Kind::Run) return c.Size + (run ? 0 : 2);
  return c.How == Kind::Glyph ? 1 : 4;
}

}  // namespace

ShortString QuoteText(std::string_view text, std::size_t limit) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  // Whole when the text is within the limit and its escapes within the
  // message; else cut so that each piece is whole and "...\"" still fits,
  // an escape taking four bytes of the message for one of the text.
  bool whole = text.size() <= limit;
  bool run = false;
  for (std::size_t at = 0, bytes = 2; whole && at < text.size();) {
    const Shown c = CharacterAt(text, at);
    bytes += Cost(c, run);
    run = c.How == Kind::Run;
    whole = bytes <= ShortString::Capacity;
    at += c.Size;
  }
  ShortString shown = Compose("\"");
  std::size_t at = 0;
  run = false;
  while (at < text.size()) {
    const Shown c = CharacterAt(text, at);
    // What it adds, and the close that a run open before it still needs.
    const std::size_t need = Cost(c, run) + (run ? 1u : 0u);
    if (!whole && (at + c.Size > limit || shown.Length + need + 4 > ShortString::Capacity)) break;
    if (run && c.How != Kind::Run) shown.Append(checklib_detail::Utf8Close);
    if (!run && c.How == Kind::Run) shown.Append(checklib_detail::Utf8Open);
    run = c.How == Kind::Run;
    if (c.How == Kind::Glyph) {
      shown.Append(c.Glyph);
    } else if (c.How == Kind::Run) {
      shown.Append(reinterpret_cast<const unsigned char*>(text.data()) + at, c.Size);
    } else {
      const auto b = static_cast<unsigned char>(text[at]);
      const char escape[4] = {'\\', 'x', Hex[b >> 4], Hex[b & 15]};
      shown = Compose(shown, std::string_view(escape, 4));
    }
    at += c.Size;
  }
  if (run) shown.Append(checklib_detail::Utf8Close);
  return Compose(shown, at < text.size() ? "...\"" : "\"");
}

}  // namespace checklib
