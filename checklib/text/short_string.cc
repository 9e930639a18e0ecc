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
  return PathName(path, std::strlen(path));
}

ShortString checklib_detail::PathName(const char* path, std::size_t size) {
  ShortString s{};
  s.Length =
      static_cast<std::uint8_t>(platform::PathText(path, size, s.Data, ShortString::Capacity));
  return s;
}
