// Many integers in one call, with what the sequence asks of them; apart
// from the rest, so that only a program that reads sequences links it.
#include <algorithm>
#include <vector>

#include "checklib/base/int64_set.h"
#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/text/form.h"

namespace checklib {

namespace checklib_detail::sequence {

// "p[3] = 7 ..." for the item the message is about.
template <typename T>
ShortString Item(const char* name, std::size_t i, T value) {
  return Compose(name, '[', i, "] = ", value);
}

// The library numbers the items, not the setter's loop: said, so that p[3]
// is never read as the statement's p with 3 below it.
constexpr const char* FromZero = " (indices from 0)";

// Looks at one neighbouring pair only. Permutation and Distinct fall to the default and pass,
// since a repeat need not stand next to its twin and is looked for elsewhere.
bool InOrder(Sequence sequence, std::int64_t before, std::int64_t value) {
  switch (sequence) {
    case Sequence::Increasing:
      return before < value;
    case Sequence::NonDecreasing:
      return before <= value;
    case Sequence::Decreasing:
      return before > value;
    case Sequence::NonIncreasing:
      return before >= value;
    default:
      return true;
  }
}

// Words the opposite of the InOrder test that failed, to stand between two Items: with Increasing,
// "p[3] = 7 is not above p[2] = 7". The default serves NonIncreasing.
const char* OrderWord(Sequence sequence) {
  switch (sequence) {
    case Sequence::Increasing:
      return " is not above ";
    case Sequence::NonDecreasing:
      return " is below ";
    case Sequence::Decreasing:
      return " is not below ";
    default:
      return " is above ";
  }
}

template <typename T>
void ReadSequence(InputStream& stream, T* items, std::size_t count, T min, T max, const char* name,
                  Sequence sequence) {
  if (sequence == Sequence::Permutation) {
    // The range's size, measured unsigned: the whole int64 range holds 2^64
    // values, which no count can be.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max)) -
                               static_cast<std::uint64_t>(static_cast<std::int64_t>(min));
    const bool empty = max < min, whole = !empty && span == UINT64_MAX;
    if (empty ? count != 0 : whole || span + 1 != count) {
      const ShortString values = empty   ? Compose(0)
                                 : whole ? Compose("18446744073709551616")
                                         : Compose(span + 1);
      Finish(Fail, Compose("a permutation of [", min, ", ", max, "] has ", values, " values, not ",
                           count, " (", name, ")"));
    }
  }
  const bool exact = stream.Rules() == ReadRules::Exact;
  // A permutation's repeat is found where it stands, so that its message
  // names its place.
  std::vector<std::uint64_t> seen(sequence == Sequence::Permutation ? count / 64 + 1 : 0);
  // So is a distinct one's.
  Int64Set distinct(sequence == Sequence::Distinct ? count : 0);
  const auto take = [&](std::size_t i, T value) {
    if (sequence == Sequence::Distinct && !distinct.Insert(value)) {
      stream.Finish(WrongAnswer, Compose(Item(name, i, value), " repeats", FromZero));
    }
    if (sequence == Sequence::Permutation) {
      const std::uint64_t at = static_cast<std::uint64_t>(static_cast<std::int64_t>(value)) -
                               static_cast<std::uint64_t>(static_cast<std::int64_t>(min));
      const std::uint64_t bit = std::uint64_t{1} << (at & 63);
      if ((seen[at >> 6] & bit) != 0) {
        stream.Finish(WrongAnswer, Compose(Item(name, i, value), " repeats", FromZero));
      }
      seen[at >> 6] |= bit;
    }
    items[i] = value;
    if (checklib_detail::Hooks.Constraints != nullptr) {
      checklib_detail::Hooks.Constraints->Integer(stream.Role(), name, value, min, max);
    }
  };
  constexpr std::size_t Batch = 64;
  std::int64_t batch[Batch];
  for (std::size_t i = 0; i < count;) {
    // The common items many at a time; the run stops before any it does
    // not take, which is then read, and its fault named, one at a time.
    if (exact && checklib_detail::Hooks.Constraints == nullptr) {
      const std::size_t room = count - i < Batch ? count - i : Batch;
      const std::size_t got = checklib_detail::ExactIntegerRun(
          stream, i == 0, min, max, sequence, i > 0, i > 0 ? items[i - 1] : 0,
          sequence == Sequence::Permutation ? seen.data() : nullptr, &distinct, batch, room);
      for (std::size_t k = 0; k < got; ++k) items[i + k] = static_cast<T>(batch[k]);
      i += got;
      if (got == room) continue;
      if (i == count) break;
    }
    if (exact && i > 0) stream.ReadSpace();
    const checklib_detail::Bounds bounds = {{name, static_cast<std::int64_t>(i)}, min, max};
    const T value = static_cast<T>(checklib_detail::BoundedInteger(stream, bounds, sizeof(T) == 8));
    if (value < min || value > max) {
      stream.Finish(WrongAnswer,
                    Compose(Item(name, i, value), " is out of [", min, ", ", max, "]", FromZero));
    }
    if (i > 0 && !InOrder(sequence, items[i - 1], value)) {
      stream.Finish(WrongAnswer, Compose(Item(name, i, value), OrderWord(sequence),
                                         Item(name, i - 1, items[i - 1]), FromZero));
    }
    take(i, value);
    ++i;
  }
}

}  // namespace checklib_detail::sequence

using checklib_detail::sequence::ReadSequence;

// T is the 32-bit type here, so single items go through ReadLong instead of ReadInt64.
void InputStream::ReadLongs(std::int32_t* items, std::size_t count, std::int32_t min,
                            std::int32_t max, const char* name, Sequence sequence) {
  ReadSequence(*this, items, count, min, max, name, sequence);
}

void InputStream::ReadInt64s(std::int64_t* items, std::size_t count, std::int64_t min,
                             std::int64_t max, const char* name, Sequence sequence) {
  ReadSequence(*this, items, count, min, max, name, sequence);
}

}  // namespace checklib
