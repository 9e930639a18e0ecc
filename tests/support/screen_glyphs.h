// What a DOS screen shows for each code page 866 byte, as UTF-8: a table
// written out apart from the product's, so that its rendering is checked
// against something other than itself.
#ifndef TESTS_SUPPORT_SCREEN_GLYPHS_H_
#define TESTS_SUPPORT_SCREEN_GLYPHS_H_

#include <string>

namespace testing_support {

// Byte b is glyph b % 16 of row b / 16; 0x00 shows as a blank and 0xFF as a
// no-break space.
inline const char* const ScreenGlyphRows[16] = {
    " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼", "►◄↕‼¶§▬↨↑↓→←∟↔▲▼",  " !\"#$%&'()*+,-./", "0123456789:;<=>?",
    "@ABCDEFGHIJKLMNO", "PQRSTUVWXYZ[\\]^_", "`abcdefghijklmno",  "pqrstuvwxyz{|}~⌂",
    "АБВГДЕЖЗИЙКЛМНОП", "РСТУФХЦЧШЩЪЫЬЭЮЯ",  "абвгдежзийклмноп",  "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧", "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀",  "рстуфхцчшщъыьэюя",  "ЁёЄєЇїЎў°∙·√№¤■\u00A0",
};

// The UTF-8 bytes of one byte's glyph.
inline std::string ScreenGlyph(unsigned char byte) {
  const std::string row = ScreenGlyphRows[byte / 16];
  std::size_t at = 0;
  for (int skip = byte % 16; skip >= 0; --skip) {
    const std::size_t start = at;
    do ++at;
    while (at < row.size() && (static_cast<unsigned char>(row[at]) & 0xC0) == 0x80);
    if (skip == 0) return row.substr(start, at - start);
  }
  return {};
}

// Code page 866 bytes as the console shows them.
inline std::string RenderByTable(const std::string& cp866) {
  std::string out;
  for (unsigned char c : cp866) out += ScreenGlyph(c);
  return out;
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_SCREEN_GLYPHS_H_
