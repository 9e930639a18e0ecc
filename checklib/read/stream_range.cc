// What every bounded read ends the run with, in a file of its own: each
// bounded read is in its own file too, so that a program links only those it
// calls.
#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/messages.h"

namespace checklib {

void InputStream::OutOfRange(ValueName name, const ShortString& value, const ShortString& min,
                             const ShortString& max) {
  const ShortString range =
      Compose(text::IsOutOf, min, text::ListSeparator, max, text::CloseBracket);
  const ShortString named = Compose(name, text::Equals);
  // A value too long for the message keeps its first digits and a mark of
  // the cut, so that the range it is out of still shows, a place's "line
  // L, column C: " before it included.
  constexpr std::size_t Mark = 3, Place = 48;
  const std::size_t used = Place + named.Length + range.Length + Mark;
  const std::size_t room = ShortString::Capacity > used ? ShortString::Capacity - used : 0;
  ShortString shown = value;
  if (value.Length > room + Mark) {
    shown.Length = static_cast<std::uint8_t>(room);
    shown.Append(reinterpret_cast<const unsigned char*>("..."), Mark);
  }
  FinishAt(checklib_detail::TokenPlace, WrongAnswer, Compose(named, shown, range));
}

}  // namespace checklib
