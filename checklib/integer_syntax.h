// The integer syntax of the number files: an optional sign, then decimal
// digits within the int32 range or "$" and hexadecimal digits below 2^32;
// and the same at 64 bits.
#ifndef CHECKLIB_INTEGER_SYNTAX_H_
#define CHECKLIB_INTEGER_SYNTAX_H_

#include <cstddef>
#include <cstdint>
#include <optional>

// The token's value, or nothing when the token is not an integer.
std::optional<std::int32_t> ParseInteger(const unsigned char* token, std::size_t size);

// The same syntax at 64 bits: decimal digits within the int64 range, or "$"
// and hexadecimal digits below 2^64, taken as two's complement.
std::optional<std::int64_t> ParseInt64(const unsigned char* token, std::size_t size);

#endif  // CHECKLIB_INTEGER_SYNTAX_H_
