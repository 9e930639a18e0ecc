#include "checklib/short_string.h"

#include <cstring>

#include "platform/platform.h"

ShortString ShortString::FromC(const char* text) {
  ShortString s{};
  while (s.Length < Capacity && text[s.Length] != '\0') {
    s.Data[s.Length] = static_cast<unsigned char>(text[s.Length]);
    ++s.Length;
  }
  return s;
}

ShortString checklib_detail::PathName(const char* path) {
  ShortString s{};
  s.Length = static_cast<std::uint8_t>(
      platform::PathText(path, std::strlen(path), s.Data, ShortString::Capacity));
  return s;
}
