// Apart from the 32-bit syntax, so that a checker that reads no 64-bit
// integer links none of this.
#include "checklib/integer_syntax.h"
#include "checklib/syntax/integer_split.h"

namespace checklib {

std::optional<std::int64_t> ParseInt64(const unsigned char* token, std::size_t size) {
  constexpr std::uint64_t Top = std::uint64_t{1} << 63;
  const auto parts = checklib_detail::SplitInteger(token, size, ~std::uint64_t{0}, Top);
  if (!parts || parts->Over) return std::nullopt;
  if (!parts->Hex && parts->Magnitude > (parts->Negative ? Top : Top - 1)) return std::nullopt;
  const std::uint64_t bits = parts->Magnitude;
  return static_cast<std::int64_t>(parts->Negative ? 0u - bits : bits);
}

}  // namespace checklib
