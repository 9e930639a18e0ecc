// The integer syntax's common part, for the parsers of each width. Internal
// to the library.
#ifndef CHECKLIB_SYNTAX_INTEGER_SPLIT_H_
#define CHECKLIB_SYNTAX_INTEGER_SPLIT_H_

#include <cstddef>
#include <cstdint>
#include <optional>

namespace checklib {

namespace checklib_detail {

// An integer token split into its sign, its form and its magnitude, for any
// width: Over is set once the magnitude would pass the form's limit, so that
// leading zeros of any count never overflow and a long token stays out of
// range.
struct IntegerToken {
  bool Negative;
  bool Hex;
  bool Over;
  std::uint64_t Magnitude;
};

// Nothing when the token is not an integer by the syntax.
std::optional<IntegerToken> SplitInteger(const unsigned char* token, std::size_t size,
                                         std::uint64_t hexLimit, std::uint64_t decimalLimit);

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_SYNTAX_INTEGER_SPLIT_H_
