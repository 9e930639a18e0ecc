#include "checklib/compose.h"

#include "checklib/text/form.h"
#include "checklib/text/utf8.h"
#include "numfmt/numfmt.h"

namespace checklib {

namespace checklib_detail {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the UTF-8 character that starts with lead, or 0 for a byte
// that starts none.
std::size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

void AppendText(ShortString& message, const unsigned char* bytes, std::size_t size) {
  if (CurrentForm().Utf8Text != nullptr) {
    (void)CurrentForm().Utf8Text(message, bytes, size);
    return;
  }
  std::size_t room = ShortString::Capacity - message.Length;
  if (size > room) {
    // Back to the start of the character at the cut, when the bytes there
    // are one whole UTF-8 character that would not fit.
    std::size_t start = room;
    while (start > 0 && room - start < 3 && IsContinuation(bytes[start])) --start;
    const std::size_t length = CharacterLength(bytes[start]);
    if (length > room - start && start + length <= size) {
      bool whole = true;
      for (std::size_t i = start + 1; i < start + length; ++i)
        whole = whole && IsContinuation(bytes[i]);
      if (whole) room = start;
    }
    size = room;
  }
  message.Append(bytes, size);
}

void AppendSigned(ShortString& message, std::int64_t value) {
  const ShortString digits = FormatInt64(value, 0);
  if (digits.Length <= ShortString::Capacity - message.Length) message.Append(digits);
}

void AppendUnsigned(ShortString& message, std::uint64_t value) {
  char digits[20];
  std::size_t count = 0;
  do {
    digits[19 - count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  if (count <= ShortString::Capacity - message.Length) {
    message.Append(reinterpret_cast<const unsigned char*>(digits + 20 - count), count);
  }
}

}  // namespace checklib_detail

}  // namespace checklib
