/*
 * Builds a ShortString from C text, stopping at NUL or 255 bytes.
 */
#include "checklib/short_string.h"

ShortString ShortString::FromC(const char* text) {
  ShortString s{};
  while (s.Length < Capacity && text[s.Length] != '\0') {
    s.Data[s.Length] = static_cast<unsigned char>(text[s.Length]);
    ++s.Length;
  }
  return s;
}
