// Messages composed from text and values, within the 255 bytes of a
// ShortString: Compose("edge ", i, " of ", m, " is ", w).
#ifndef CHECKLIB_COMPOSE_H_
#define CHECKLIB_COMPOSE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "checklib/short_string.h"

namespace checklib {

// The name of a value that a bounded read checks, as its messages and the
// constraints file show it: a text ("n", a std::string, a std::string_view),
// or a text and an index ({"p", i}), shown as "p[3]" and recorded among the
// constraints as "p". The text is read during the call alone, so a name
// built at run time in a buffer that is then reused is recorded as it was.
// Two words, so that it travels in two registers as the bare text did: a
// name without an index keeps its length, when it has one, in the index's
// place.
struct ValueName {
  static constexpr std::int64_t NoIndex = INT64_MIN;
  constexpr ValueName(const char* text) : Text(text), Index(NoIndex) {}
  constexpr ValueName(const char* text, std::int64_t index) : Text(text), Index(index) {}
  ValueName(const std::string& text) : Text(text.c_str()), Index(NoIndex) {}
  ValueName(const std::string& text, std::int64_t index) : Text(text.c_str()), Index(index) {}
  constexpr ValueName(std::string_view text)
      : Text(text.data()),
        Index(NoIndex + 1 +
              static_cast<std::int64_t>(text.size() < MaxSized ? text.size() : MaxSized)) {}
  constexpr bool Indexed() const { return Index > NoIndex + 1 + MaxSized; }
  // The name's text.
  constexpr std::string_view View() const {
    if (Index != NoIndex && !Indexed()) {
      return {Text, static_cast<std::size_t>(Index - NoIndex - 1)};
    }
    return Text == nullptr ? std::string_view() : std::string_view(Text);
  }
  const char* Text;
  std::int64_t Index;  // NoIndex when the name has none

 private:
  // A name's length kept in the index's place, a name being short.
  static constexpr std::int64_t MaxSized = std::int64_t{1} << 32;
};

namespace checklib_detail {

// Text: as much as fits, never cutting a UTF-8 character in two.
void AppendText(ShortString& message, const unsigned char* bytes, std::size_t size);
// Numbers, whole or not at all, so that a cut never shows another value.
void AppendSigned(ShortString& message, std::int64_t value);
void AppendUnsigned(ShortString& message, std::uint64_t value);
// The shortest text that reads back as the same double.
void AppendReal(ShortString& message, double value);

// A ShortString holds code page 866, one byte a character: cut anywhere.
// (Read as UTF-8, "ра" would look like a lead byte and its continuation.)
inline void AppendPiece(ShortString& message, const ShortString& text) { message.Append(text); }
inline void AppendPiece(ShortString& message, std::string_view text) {
  AppendText(message, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}
inline void AppendPiece(ShortString& message, const std::string& text) {
  AppendPiece(message, std::string_view(text));
}
inline void AppendPiece(ShortString& message, const char* text) {
  AppendPiece(message, std::string_view(text));
}
inline void AppendPiece(ShortString& message, char c) {
  AppendText(message, reinterpret_cast<const unsigned char*>(&c), 1);
}
inline void AppendPiece(ShortString& message, const ValueName& name) {
  AppendPiece(message, name.View());
  if (!name.Indexed()) return;
  AppendPiece(message, '[');
  AppendSigned(message, name.Index);
  AppendPiece(message, ']');
}
template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, char> &&
                                           !std::is_same_v<T, bool>,
                                       int> = 0>
void AppendPiece(ShortString& message, T value) {
  if constexpr (std::is_signed_v<T>) {
    AppendSigned(message, value);
  } else {
    AppendUnsigned(message, value);
  }
}
template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
void AppendPiece(ShortString& message, T value) {
  AppendReal(message, static_cast<double>(value));
}
// A bool would become the byte 1 as a character: it is refused, so that the
// checker says which word it means.
template <typename T, std::enable_if_t<std::is_same_v<T, bool>, int> = 0>
void AppendPiece(ShortString&, T) {
  static_assert(!std::is_same_v<T, bool>,
                "a bool is not a piece of a message: write the word, flag ? \"yes\" : \"no\"");
}

}  // namespace checklib_detail

// The pieces one after another: ShortStrings, texts (C strings, string
// views, strings, characters) as their bytes, integers in decimal and reals
// in their shortest exact form. Past 255 bytes the rest is lost; a number is
// never cut, and a text is cut before a UTF-8 character it cannot hold whole.
template <typename... Pieces>
ShortString Compose(const Pieces&... pieces) {
  ShortString message{};
  (checklib_detail::AppendPiece(message, pieces), ...);
  return message;
}

// Up to limit bytes of a text from a file, quoted, as a judge can read them
// in a message: printable ASCII as it is; a UTF-8 character that the
// system's code page holds (the Russian letters, box drawing and the other
// signs of code page 866) as that character; every other byte (NUL and the
// control bytes, a backslash, a broken sequence, a character the code page
// lacks) as \xHH. A longer text is cut before the first character that would
// pass limit and ends in "...": "\"abc...\"".
ShortString QuoteText(std::string_view text, std::size_t limit = 40);

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::Compose;
using checklib::QuoteText;
using checklib::ValueName;

#endif  // CHECKLIB_COMPOSE_H_
