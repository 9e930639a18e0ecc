#include "checklib/short_string.h"

#include <cstring>

#include "checklib/text/form.h"
#include "checklib/text/utf8.h"
#include "platform/platform.h"

namespace checklib {

ShortString ShortString::FromC(const char* text) {
  ShortString s{};
  // A longer text is cut at Capacity without notice; the bound is tested first, so nothing past it
  // is read.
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
  // Where the judge reads UTF-8, a name is text like any other.
  if (CurrentForm().Utf8Text != nullptr) {
    (void)CurrentForm().Utf8Text(s, reinterpret_cast<const unsigned char*>(path), size);
    return s;
  }
  s.Length =
      static_cast<std::uint8_t>(platform::PathText(path, size, s.Data, ShortString::Capacity));
  return s;
}

// In the smallest library, since every layer above asks it.
checklib_detail::Form checklib_detail::RunForm = {};
checklib_detail::RunHooks checklib_detail::Hooks = {};

}  // namespace checklib
