// Where a reading error stands: the line and column that the messages of
// ruled streams, and of every stream in the forms that say where, name.
#ifndef CHECKLIB_READ_PLACE_H_
#define CHECKLIB_READ_PLACE_H_

#include <cstddef>
#include <cstdint>

#include "checklib/input_stream.h"
#include "checklib/short_string.h"
#include "checklib/text/form.h"

namespace checklib {

namespace checklib_detail {

// The line ends among bytes, many bytes at a time.
LineEnds CountLineEnds(const unsigned char* bytes, std::size_t size);

// How a stream's lines are counted as its buffer moves on: by its rules,
// or by the form when it says where a classic read's fault stands (it then
// counts them); null when they are not, so that such a program links no
// count.
using LineCounting = LineEnds (*)(const unsigned char* bytes, std::size_t size);
inline LineCounting LineCounter(const RuleTable* rules) {
  return rules != nullptr ? rules->CountLines : CurrentForm().LineCount;
}

// "line L, column C: " before the message, for a place in the file that is
// in the buffer or on the line that holds the buffer's first byte.
ShortString PlacedAt(const StreamFile& file, std::uint64_t place, const ShortString& message);

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_READ_PLACE_H_
