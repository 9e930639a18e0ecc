// Apart from the 32-bit integers, so that a program that shows no 64-bit
// integer links none of this.
#include "numfmt/numfmt.h"

namespace checklib {

ShortString FormatInt64(std::int64_t value, std::int16_t width) {
  const bool negative = value < 0;
  // As unsigned, so that the smallest value has a magnitude too.
  std::uint64_t magnitude =
      negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char digits[20];
  int digitCount = 0;
  do {
    digits[digitCount++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  ShortString text{};
  for (int fill = width - digitCount - (negative ? 1 : 0);
       fill > 0 && text.Length < ShortString::Capacity; --fill) {
    text.Append(' ');
  }
  if (negative) text.Append('-');
  while (digitCount > 0) text.Append(static_cast<unsigned char>(digits[--digitCount]));
  return text;
}

}  // namespace checklib
