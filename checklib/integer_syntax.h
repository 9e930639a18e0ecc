// The integer syntax of the number files: an optional sign, then decimal
// digits within the int32 range or "$" and hexadecimal digits below 2^32;
// and the same at 64 bits.
#ifndef CHECKLIB_INTEGER_SYNTAX_H_
#define CHECKLIB_INTEGER_SYNTAX_H_

#include <cstddef>
#include <cstdint>
#include <optional>

namespace checklib {

// The token's value, or nothing when the token is not an integer.
std::optional<std::int32_t> ParseInteger(const unsigned char* token, std::size_t size);

// The same syntax at 64 bits: decimal digits within the int64 range, or "$"
// and hexadecimal digits below 2^64, taken as two's complement.
std::optional<std::int64_t> ParseInt64(const unsigned char* token, std::size_t size);

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::ParseInt64;
using checklib::ParseInteger;

#endif  // CHECKLIB_INTEGER_SYNTAX_H_
