// A set of 64-bit integers for a count known in advance: the values of a
// distinct sequence as it is read, the offsets that a Distinct draw takes.
// Open addressing in a table a quarter larger than the count, whose memory
// then holds the values sorted; the hash is salted by where the table
// stands, so that no data can crowd one slot of it.
#ifndef CHECKLIB_BASE_INT64_SET_H_
#define CHECKLIB_BASE_INT64_SET_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace checklib {

namespace checklib_detail {

// The high half of the 128-bit product of two 64-bit values, in portable
// arithmetic; low gets the low half.
inline std::uint64_t ProductHigh(std::uint64_t a, std::uint64_t b, std::uint64_t& low) {
  const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  low = (middle << 32) | (p00 & 0xFFFFFFFFu);
  return p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

class Int64Set {
 public:
  explicit Int64Set(std::size_t count)
      : Slots(count == 0 ? 0 : count + count / 4 + 16, Free),
        Salt(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(Slots.data())) *
             0x9E3779B97F4A7C15u) {}
  // False when the value was there already; else it is now.
  bool Insert(std::int64_t value) {
    if (value == Free) {
      const bool fresh = !HasFree;
      HasFree = true;
      return fresh;
    }
    // The slot of the hash's share of the table, then on.
    std::uint64_t low = 0;
    const std::size_t size = Slots.size();
    for (auto i = static_cast<std::size_t>(ProductHigh(Hash(value), size, low));;
         i = i + 1 == size ? 0 : i + 1) {
      if (Slots[i] == value) return false;
      if (Slots[i] == Free) {
        Slots[i] = value;
        return true;
      }
    }
  }
  // The count values held, each with base added, in increasing order, in
  // the table's own memory.
  std::vector<std::int64_t> Sorted(std::size_t count, std::int64_t base) && {
    std::size_t n = 0;
    for (const std::int64_t value : Slots) {
      if (value != Free) Slots[n++] = value;
    }
    if (HasFree) Slots[n++] = Free;
    Slots.resize(count);
    for (std::int64_t& value : Slots) {
      value = static_cast<std::int64_t>(static_cast<std::uint64_t>(base) +
                                        static_cast<std::uint64_t>(value));
    }
    std::sort(Slots.begin(), Slots.end());
    return std::move(Slots);
  }

 private:
  static constexpr std::int64_t Free = -1;
  std::uint64_t Hash(std::int64_t value) const {
    std::uint64_t t = static_cast<std::uint64_t>(value) ^ Salt;
    t ^= t >> 33;
    t *= 0xFF51AFD7ED558CCDu;
    t ^= t >> 33;
    return t;
  }
  std::vector<std::int64_t> Slots;
  std::uint64_t Salt;
  bool HasFree = false;
};

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_BASE_INT64_SET_H_
