// A text as the forms whose judges read UTF-8 keep it, in a file of its own
// that only those forms link.
#include "checklib/text/utf8.h"
#include "platform/platform.h"

namespace checklib {

std::size_t checklib_detail::AppendUtf8Text(ShortString& message, const unsigned char* bytes,
                                            std::size_t size) {
  // While a run is open, one byte of room stays kept for its close.
  bool run = false;
  std::size_t at = 0;
  while (at < size) {
    const std::size_t room = ShortString::Capacity - message.Length;
    std::size_t length = Utf8Length(bytes, size, at);
    if (length != 0 && Utf8Invisible(Utf8Point(bytes + at, length))) length = 0;
    unsigned char byte =
        length == 0 ? bytes[at] : platform::Cp866ByteOf(Utf8Point(bytes + at, length));
    // The markers' own bytes keep their glyphs (the notes, the sun) in a run.
    char glyph[3];
    const unsigned char* kept = bytes + at;
    std::size_t keptSize = length;
    if (length == 0 && (byte == Utf8Open || byte == Utf8Close)) {
      keptSize = platform::RenderCp866(&byte, 1, glyph);
      kept = reinterpret_cast<const unsigned char*>(glyph);
      length = 1;
      byte = 0;
    }
    if (byte != 0 || length == 0) {
      if (room < (run ? 2u : 1u)) break;
      if (run) message.Append(Utf8Close);
      run = false;
      message.Append(byte);
      at += length == 0 ? 1 : length;
    } else {
      if (room < keptSize + (run ? 1u : 2u)) break;
      if (!run) message.Append(Utf8Open);
      run = true;
      message.Append(kept, keptSize);
      at += length;
    }
  }
  if (run) message.Append(Utf8Close);
  return at;
}

}  // namespace checklib
