#include "checklib/random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <set>

#include "checklib/base/int64_set.h"
#include "checklib/finish.h"
#include "checklib/text/on_use.h"

namespace checklib {

namespace checklib_detail::random {

CHECKLIB_ON_USE std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

// k must lie in 1 to 63: a shift by 64 is undefined.
constexpr std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The 128-bit product of two 64-bit values, as its high and low halves.
CHECKLIB_ON_USE void Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& high,
                              std::uint64_t& low) {
  high = ProductHigh(a, b, low);
}

// Does not return, so the code after a check may rely on what was checked.
[[noreturn]] void Refuse(const char* what) { Finish(Fail, Compose("RandomSource: ", what)); }

// A double's class read from its bits, which no build folds away: under
// -ffast-math the compiler takes every value for finite and no NaN.
CHECKLIB_ON_USE bool FiniteBits(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return ((bits >> 52) & 0x7FF) != 0x7FF;
}
CHECKLIB_ON_USE bool NanBits(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return ((bits >> 52) & 0x7FF) == 0x7FF && (bits & ((std::uint64_t{1} << 52) - 1)) != 0;
}

// A request for count items of bytesEach bytes: refused, naming the
// argument, when no memory could hold it, and while it is served, memory
// that runs out is refused so too, rather than ending in an exception.
const char* AskedWhat = "";
std::uint64_t AskedCount = 0;
[[noreturn]] void NoMemory() {
  Finish(Fail,
         Compose("RandomSource: ", AskedWhat, " = ", AskedCount, " is more than memory holds"));
}
class Room {
 public:
  Room(const char* what, std::uint64_t count, std::uint64_t bytesEach)
      : OuterWhat(AskedWhat), OuterCount(AskedCount) {
    AskedWhat = what;
    AskedCount = count;
    // Past PTRDIFF_MAX bytes no container can be made (a 32-bit build's
    // size_t too), and past 2^39 bytes (512 GiB) no generator's machine
    // holds one: refused before the allocator is asked, which under a
    // sanitizer ends the run rather than failing.
    constexpr std::uint64_t MostBytes =
        static_cast<std::uint64_t>(PTRDIFF_MAX) < (std::uint64_t{1} << 39)
            ? static_cast<std::uint64_t>(PTRDIFF_MAX)
            : std::uint64_t{1} << 39;
    if (count > MostBytes / bytesEach) NoMemory();
    Before = std::set_new_handler(NoMemory);
  }
  ~Room() {
    std::set_new_handler(Before);
    AskedWhat = OuterWhat;
    AskedCount = OuterCount;
  }
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;

 private:
  const char* OuterWhat;
  std::uint64_t OuterCount;
  std::new_handler Before = nullptr;
};
// Distinct's bytes an item: its value, and the quarter more of its table.
constexpr std::uint64_t DistinctBytes = 10;

// a * b rounded, then added to c and rounded again, on every machine: each
// step passes through memory, so that no compiler fuses the two into one
// multiply-add, which rounds once and gives other values, and x87
// arithmetic keeps no excess precision between them.
CHECKLIB_ON_USE double MultiplyThenAdd(double a, double b, double c) {
  volatile double product = a * b;
  volatile double sum = product + c;
  return sum;
}

// x / 2 through memory, so that no build folds a difference of halves
// into a half of the difference, which overflows (-ffast-math reassociates).
CHECKLIB_ON_USE double Halve(double x) {
  volatile double half = x / 2;
  return half;
}

// a - b rounded to a double, as MultiplyThenAdd's steps are.
CHECKLIB_ON_USE double Subtract(double a, double b) {
  volatile double difference = a - b;
  return difference;
}

// The tree that a parent array spells, vertex i's parent parent[i] for i
// from 2 (1 is the root), relabelled and shuffled.
CHECKLIB_ON_USE std::vector<RandomSource::Edge> FromParents(RandomSource& random,
                                                            const std::vector<std::int32_t>& parent,
                                                            std::int32_t n) {
  std::vector<RandomSource::Edge> edges;
  edges.reserve(static_cast<std::size_t>(n > 0 ? n - 1 : 0));
  for (std::int32_t v = 2; v <= n; ++v) edges.emplace_back(parent[static_cast<std::size_t>(v)], v);
  return random.RelabelUndirected(std::move(edges), n);
}

}  // namespace checklib_detail::random

CHECKLIB_ON_USE void RandomSource::RefuseEmptyChoice() {
  checklib_detail::random::Refuse("Choice: no items");
}

CHECKLIB_ON_USE void RandomSource::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (std::uint64_t& word : State) word = checklib_detail::random::SplitMix64(x);
  Used = false;
}

CHECKLIB_ON_USE std::uint64_t RandomSource::Bits() {
  using checklib_detail::random::Rotate;
  Used = true;
  const std::uint64_t result = Rotate(State[1] * 5, 7) * 9;
  const std::uint64_t t = State[1] << 17;
  State[2] ^= State[0];
  State[3] ^= State[1];
  State[1] ^= State[2];
  State[0] ^= State[3];
  State[2] ^= t;
  State[3] = Rotate(State[3], 45);
  return result;
}

CHECKLIB_ON_USE std::uint64_t RandomSource::Offset(std::uint64_t span) {
  // The whole range takes any bits.
  if (span == UINT64_MAX) return Bits();
  const std::uint64_t size = span + 1;
  std::uint64_t offset = 0, fraction = 0;
  checklib_detail::random::Multiply(Bits(), size, offset, fraction);
  if (fraction < size) {
    const std::uint64_t threshold = (0 - size) % size;
    while (fraction < threshold) checklib_detail::random::Multiply(Bits(), size, offset, fraction);
  }
  return offset;
}

CHECKLIB_ON_USE std::int64_t RandomSource::Integer(std::int64_t low, std::int64_t high) {
  if (low > high) checklib_detail::random::Refuse("Integer: low > high");
  // The range's size less one, as 64 bits.
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  // The whole range is the bits themselves, as it always was.
  if (span == UINT64_MAX) return static_cast<std::int64_t>(Bits());
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + Offset(span));
}

CHECKLIB_ON_USE double RandomSource::Real(double low, double high) {
  using checklib_detail::random::FiniteBits;
  if (checklib_detail::random::NanBits(low) || checklib_detail::random::NanBits(high) ||
      !(low <= high)) {
    checklib_detail::random::Refuse("Real: low > high");
  }
  if (!FiniteBits(low) || !FiniteBits(high)) {
    checklib_detail::random::Refuse("Real: a bound that is not finite");
  }
  using checklib_detail::random::Halve;
  using checklib_detail::random::MultiplyThenAdd;
  using checklib_detail::random::Subtract;
  // A range wider than the largest double is drawn in halves, each finite,
  // and doubled, which is exact.
  const bool wide = !FiniteBits(Subtract(high, low));
  for (;;) {
    const double unit = static_cast<double>(Bits() >> 11) * 0x1.0p-53;
    const double value =
        wide ? 2 * MultiplyThenAdd(Subtract(Halve(high), Halve(low)), unit, Halve(low))
             : MultiplyThenAdd(Subtract(high, low), unit, low);
    // Rounding may reach high itself, which the range leaves out: drawn
    // again, so that every value below it keeps its chance.
    if (value < high || low == high) return value;
  }
}

CHECKLIB_ON_USE bool RandomSource::Chance(double p) {
  if (checklib_detail::random::NanBits(p)) checklib_detail::random::Refuse("Chance: p is NaN");
  return Real(0, 1) < p;
}

CHECKLIB_ON_USE std::size_t RandomSource::Weighted(const std::vector<double>& weights) {
  using checklib_detail::random::FiniteBits;
  double total = 0, largest = 0;
  for (const double w : weights) {
    if (checklib_detail::random::NanBits(w) || !(w >= 0) || !FiniteBits(w)) {
      checklib_detail::random::Refuse("Weighted: a weight below 0 or not finite");
    }
    total += w;
    largest = w > largest ? w : largest;
  }
  if (!(largest > 0)) checklib_detail::random::Refuse("Weighted: no weight above 0");
  // Weights whose sum passes the largest double, or is so small that the
  // draw's rounding would favour some, are all scaled by a power of 2,
  // which keeps their ratios: the largest then stands near 1.
  int shift = 0;
  if (!FiniteBits(total) || total < 0x1.0p-900) {
    (void)std::frexp(largest, &shift);
    shift = -shift;
    total = 0;
    for (const double w : weights) total += std::ldexp(w, shift);
  }
  const double point = Real(0, total);
  double sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += shift == 0 ? weights[i] : std::ldexp(weights[i], shift);
    if (point < sum && weights[i] > 0) return i;
  }
  // Rounding left the point past the last sum: the last item with weight.
  std::size_t last = weights.size() - 1;
  while (weights[last] == 0) --last;
  return last;
}

CHECKLIB_ON_USE std::vector<std::int32_t> RandomSource::Permutation(std::int32_t n) {
  if (n < 0) checklib_detail::random::Refuse("Permutation: n < 0");
  const checklib_detail::random::Room room("Permutation: n", static_cast<std::uint64_t>(n), 4);
  std::vector<std::int32_t> p(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = i + 1;
  Shuffle(p);
  return p;
}

CHECKLIB_ON_USE std::vector<std::int64_t> RandomSource::Distinct(std::size_t count,
                                                                 std::int64_t low,
                                                                 std::int64_t high) {
  if (low > high) checklib_detail::random::Refuse("Distinct: low > high");
  if (count == 0) return {};
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  if (span != UINT64_MAX && count > span + 1) {
    checklib_detail::random::Refuse("Distinct: more values asked than the range holds");
  }
  const checklib_detail::random::Room room("Distinct: count", count,
                                           checklib_detail::random::DistinctBytes);
  // Floyd: for j from size - count to size - 1, t drawn from [0, j], taken
  // unless taken already, when j is; then in order.
  checklib_detail::Int64Set taken(count);
  const std::uint64_t first = span - (count - 1);
  for (std::uint64_t j = first, k = 0; k < count; ++j, ++k) {
    if (!taken.Insert(static_cast<std::int64_t>(Offset(j))))
      taken.Insert(static_cast<std::int64_t>(j));
  }
  return std::move(taken).Sorted(count, low);
}

CHECKLIB_ON_USE std::vector<std::int64_t> RandomSource::Partition(std::int64_t n, std::size_t parts,
                                                                  std::int64_t least) {
  using checklib_detail::random::Refuse;
  if (parts == 0) {
    if (n != 0) Refuse("Partition: no parts for n > 0");
    return {};
  }
  // parts * least and n less it, each within 64 bits, or refused.
  if (parts > static_cast<std::size_t>(INT64_MAX)) Refuse("Partition: parts * least overflows");
  const auto count = static_cast<std::int64_t>(parts);
  if ((least > 0 && least > INT64_MAX / count) || (least < 0 && least < INT64_MIN / count)) {
    Refuse("Partition: parts * least overflows");
  }
  const std::int64_t floor = count * least;
  if (n < floor) Refuse("Partition: n is below parts * least");
  if (floor < 0 && n > INT64_MAX + floor) Refuse("Partition: n - parts * least overflows");
  const std::int64_t spare = n - floor;
  const checklib_detail::random::Room room("Partition: parts", parts,
                                           8 + checklib_detail::random::DistinctBytes);
  // Stars and bars: parts - 1 cuts among spare + parts - 1 places, which
  // may pass INT64_MAX; each part is least and a gap of at most spare.
  const auto places = static_cast<std::uint64_t>(spare) + static_cast<std::uint64_t>(count - 1);
  std::vector<std::int64_t> result;
  result.reserve(parts);
  std::uint64_t before = 0;
  const auto put = [&](std::uint64_t cut) {
    result.push_back(static_cast<std::int64_t>(cut - before - 1) + least);
    before = cut;
  };
  if (parts > 1) {
    // The cuts are 1 + the offsets of a Distinct draw from [0, places - 1].
    checklib_detail::Int64Set taken(parts - 1);
    const std::uint64_t span = places - 1, first = span - (parts - 2);
    for (std::uint64_t j = first, k = 0; k < parts - 1; ++j, ++k) {
      if (!taken.Insert(static_cast<std::int64_t>(Offset(j))))
        taken.Insert(static_cast<std::int64_t>(j));
    }
    for (const std::int64_t offset : std::move(taken).Sorted(parts - 1, 0)) {
      put(static_cast<std::uint64_t>(offset) + 1);
    }
  }
  put(places + 1);
  return result;
}

CHECKLIB_ON_USE std::vector<std::int64_t> RandomSource::NonDecreasing(std::size_t count,
                                                                      std::int64_t low,
                                                                      std::int64_t high) {
  using checklib_detail::random::Refuse;
  if (low > high) Refuse("NonDecreasing: low > high");
  if (count == 0) return {};
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  // Stars and bars: the ith of count distinct values of [0, span + count -
  // 1], less i, is the ith value's offset.
  if (count - 1 > UINT64_MAX - span || span + (count - 1) > static_cast<std::uint64_t>(INT64_MAX)) {
    Refuse("NonDecreasing: the range and the count do not fit 64 bits");
  }
  std::vector<std::int64_t> values =
      Distinct(count, 0, static_cast<std::int64_t>(span + (count - 1)));
  for (std::size_t i = 0; i < count; ++i) {
    values[i] = static_cast<std::int64_t>(static_cast<std::uint64_t>(low) +
                                          (static_cast<std::uint64_t>(values[i]) - i));
  }
  return values;
}

CHECKLIB_ON_USE std::string RandomSource::Parentheses(std::size_t pairs) {
  const checklib_detail::random::Room room("Parentheses: pairs", pairs, 4);
  std::string all(pairs, '(');
  all.append(pairs + 1, ')');
  Shuffle(all);
  // The turn that starts after the first lowest count has every count of
  // its prefixes above the lowest, so it is balanced up to its last ")".
  std::int64_t balance = 0, lowest = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    balance += all[i] == '(' ? 1 : -1;
    if (balance < lowest) {
      lowest = balance;
      start = i + 1;
    }
  }
  std::string text = all.substr(start) + all.substr(0, start);
  text.pop_back();
  return text;
}

CHECKLIB_ON_USE std::string RandomSource::String(std::size_t length, std::string_view alphabet) {
  if (alphabet.empty()) checklib_detail::random::Refuse("String: an empty alphabet");
  // A string holds at most half the bytes an address reaches.
  const checklib_detail::random::Room room("String: length", length, 2);
  std::string text(length, ' ');
  for (char& c : text) {
    c = alphabet[static_cast<std::size_t>(
        Integer(0, static_cast<std::int64_t>(alphabet.size()) - 1))];
  }
  return text;
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::Renamed(std::vector<Edge> edges,
                                                                      std::int32_t n, bool swapEnds,
                                                                      const char* what) {
  if (n < 0) Finish(Fail, Compose("RandomSource: ", what, ": n < 0"));
  for (const Edge& e : edges) {
    if (e.first < 1 || e.first > n || e.second < 1 || e.second > n) {
      Finish(Fail, Compose("RandomSource: ", what, ": the edge ", e.first, " ", e.second,
                           " has a vertex outside [1, ", n, "]"));
    }
  }
  const std::vector<std::int32_t> name = Permutation(n);
  for (Edge& e : edges) {
    e.first = name[static_cast<std::size_t>(e.first - 1)];
    e.second = name[static_cast<std::size_t>(e.second - 1)];
    if (swapEnds && Integer(0, 1) == 1) std::swap(e.first, e.second);
  }
  Shuffle(edges);
  return edges;
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::Relabel(std::vector<Edge> edges,
                                                                      std::int32_t n) {
  return Renamed(std::move(edges), n, false, "Relabel");
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::RelabelUndirected(
    std::vector<Edge> edges, std::int32_t n) {
  return Renamed(std::move(edges), n, true, "RelabelUndirected");
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::Tree(std::int32_t n) {
  if (n < 1) checklib_detail::random::Refuse("Tree: n < 1");
  std::vector<Edge> edges;
  if (n == 1) return edges;
  // A Pruefer sequence of n - 2 vertices, decoded in linear time.
  std::vector<std::int32_t> code(static_cast<std::size_t>(n - 2));
  for (std::int32_t& v : code) v = static_cast<std::int32_t>(Integer(1, n));
  std::vector<std::int32_t> degree(static_cast<std::size_t>(n) + 1, 1);
  for (const std::int32_t v : code) ++degree[static_cast<std::size_t>(v)];
  std::int32_t pointer = 1;
  while (degree[static_cast<std::size_t>(pointer)] != 1) ++pointer;
  std::int32_t leaf = pointer;
  for (const std::int32_t v : code) {
    edges.emplace_back(leaf, v);
    if (--degree[static_cast<std::size_t>(v)] == 1 && v < pointer) {
      leaf = v;
    } else {
      ++pointer;
      while (degree[static_cast<std::size_t>(pointer)] != 1) ++pointer;
      leaf = pointer;
    }
  }
  edges.emplace_back(leaf, n);
  // Each labelled tree is as likely already; the order of the edges and of
  // their ends is drawn as for the other trees.
  for (Edge& e : edges) {
    if (Integer(0, 1) == 1) std::swap(e.first, e.second);
  }
  Shuffle(edges);
  return edges;
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::PathLikeTree(std::int32_t n,
                                                                           std::int32_t spread) {
  if (n < 1 || spread < 1) checklib_detail::random::Refuse("PathLikeTree: n or spread below 1");
  std::vector<std::int32_t> parent(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t v = 2; v <= n; ++v) {
    parent[static_cast<std::size_t>(v)] =
        static_cast<std::int32_t>(Integer(std::max(1, v - spread), v - 1));
  }
  return checklib_detail::random::FromParents(*this, parent, n);
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::StarLikeTree(std::int32_t n,
                                                                           std::int32_t centres) {
  if (n < 1 || centres < 1 || centres > n) {
    checklib_detail::random::Refuse("StarLikeTree: centres not in [1, n]");
  }
  std::vector<std::int32_t> parent(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t v = 2; v <= n; ++v) {
    parent[static_cast<std::size_t>(v)] =
        v <= centres ? 1 : static_cast<std::int32_t>(Integer(1, centres));
  }
  return checklib_detail::random::FromParents(*this, parent, n);
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::Caterpillar(std::int32_t n,
                                                                          std::int32_t spine) {
  if (n < 1 || spine < 1 || spine > n)
    checklib_detail::random::Refuse("Caterpillar: spine not in [1, n]");
  std::vector<std::int32_t> parent(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t v = 2; v <= n; ++v) {
    parent[static_cast<std::size_t>(v)] =
        v <= spine ? v - 1 : static_cast<std::int32_t>(Integer(1, spine));
  }
  return checklib_detail::random::FromParents(*this, parent, n);
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::TreeOfDepth(std::int32_t n,
                                                                          std::int32_t depth) {
  if (n < 1 || depth < 0 || depth > n - 1 || (depth == 0 && n > 1)) {
    checklib_detail::random::Refuse("TreeOfDepth: no tree of n vertices has that depth");
  }
  std::vector<std::int32_t> parent(static_cast<std::size_t>(n) + 1, 0);
  // Vertices 1..depth+1 are the path from the root; any other hangs on one
  // of the vertices of depth below depth, which those are the first of.
  std::vector<std::int32_t> shallow;
  for (std::int32_t v = 1; v <= depth; ++v) shallow.push_back(v);
  std::vector<std::int32_t> level(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t v = 2; v <= n; ++v) {
    const std::int32_t p = v <= depth + 1 ? v - 1 : Choice(shallow);
    parent[static_cast<std::size_t>(v)] = p;
    level[static_cast<std::size_t>(v)] = level[static_cast<std::size_t>(p)] + 1;
    if (v > depth + 1 && level[static_cast<std::size_t>(v)] < depth) shallow.push_back(v);
  }
  return checklib_detail::random::FromParents(*this, parent, n);
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::ConnectedGraph(std::int32_t n,
                                                                             std::int64_t m) {
  const std::int64_t most = static_cast<std::int64_t>(n) * (n - 1) / 2;
  if (n < 1 || m < n - 1 || m > most) {
    checklib_detail::random::Refuse("ConnectedGraph: m not in [n - 1, n(n - 1)/2]");
  }
  const checklib_detail::random::Room room("ConnectedGraph: m", static_cast<std::uint64_t>(m),
                                           3 * sizeof(Edge) + 48);
  std::vector<Edge> edges = Tree(n);
  std::set<std::pair<std::int32_t, std::int32_t>> present;
  for (const Edge& e : edges) present.insert(std::minmax(e.first, e.second));
  std::vector<Edge> extra;
  if (2 * m > most) {
    // Dense: every missing pair, then the first of them in a drawn order.
    for (std::int32_t u = 1; u <= n; ++u) {
      for (std::int32_t v = u + 1; v <= n; ++v) {
        if (present.count({u, v}) == 0) extra.emplace_back(u, v);
      }
    }
    Shuffle(extra);
    extra.resize(static_cast<std::size_t>(m - (n - 1)));
    // Each edge's ends in either order, as the sparse draw's come.
    for (Edge& e : extra) {
      if (Integer(0, 1) == 1) std::swap(e.first, e.second);
    }
  } else {
    while (static_cast<std::int64_t>(present.size()) < m) {
      const auto u = static_cast<std::int32_t>(Integer(1, n));
      const auto v = static_cast<std::int32_t>(Integer(1, n));
      if (u != v && present.insert(std::minmax(u, v)).second) extra.emplace_back(u, v);
    }
  }
  edges.insert(edges.end(), extra.begin(), extra.end());
  Shuffle(edges);
  return edges;
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::SimpleGraph(std::int32_t n,
                                                                          std::int64_t m) {
  const std::int64_t most = static_cast<std::int64_t>(n) * (n - 1) / 2;
  if (n < 1 || m < 0 || m > most) {
    checklib_detail::random::Refuse("SimpleGraph: m not in [0, n(n - 1)/2]");
  }
  const checklib_detail::random::Room room("SimpleGraph: m", static_cast<std::uint64_t>(m),
                                           sizeof(Edge) + checklib_detail::random::DistinctBytes);
  // The pairs (i, j), i < j, numbered from 0 row by row; m of them drawn.
  std::vector<Edge> edges;
  edges.reserve(static_cast<std::size_t>(m));
  std::int64_t i = 1, rowStart = 0;
  const std::vector<std::int64_t> ks =
      m == 0 ? std::vector<std::int64_t>() : Distinct(static_cast<std::size_t>(m), 0, most - 1);
  for (const std::int64_t k : ks) {
    while (k >= rowStart + (n - i)) rowStart += n - i++;
    edges.emplace_back(static_cast<std::int32_t>(i),
                       static_cast<std::int32_t>(i + 1 + (k - rowStart)));
  }
  return RelabelUndirected(std::move(edges), n);
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::BipartiteGraph(std::int32_t left,
                                                                             std::int32_t right,
                                                                             std::int64_t m) {
  const std::int64_t most = static_cast<std::int64_t>(left) * right;
  if (left < 0 || right < 0 || m < 0 || m > most) {
    checklib_detail::random::Refuse("BipartiteGraph: m not in [0, left * right]");
  }
  // Its right vertices are numbered after the left ones, all of them
  // std::int32_t.
  if (static_cast<std::int64_t>(left) + right > INT32_MAX) {
    Finish(Fail, Compose("RandomSource: BipartiteGraph: left + right = ",
                         static_cast<std::int64_t>(left) + right, " is past 2^31 - 1"));
  }
  const checklib_detail::random::Room room("BipartiteGraph: m", static_cast<std::uint64_t>(m),
                                           sizeof(Edge) + checklib_detail::random::DistinctBytes);
  // The pairs numbered from 0, left vertex by left vertex.
  std::vector<Edge> edges;
  edges.reserve(static_cast<std::size_t>(m));
  const std::vector<std::int64_t> ks =
      m == 0 ? std::vector<std::int64_t>() : Distinct(static_cast<std::size_t>(m), 0, most - 1);
  for (const std::int64_t k : ks) {
    edges.emplace_back(static_cast<std::int32_t>(1 + k / right),
                       static_cast<std::int32_t>(left + 1 + k % right));
  }
  Shuffle(edges);
  return edges;
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::Dag(std::int32_t n, std::int64_t m) {
  const std::int64_t most = static_cast<std::int64_t>(n) * (n - 1) / 2;
  if (n < 1 || m < 0 || m > most) checklib_detail::random::Refuse("Dag: m not in [0, n(n - 1)/2]");
  const checklib_detail::random::Room room("Dag: m", static_cast<std::uint64_t>(m),
                                           sizeof(Edge) + checklib_detail::random::DistinctBytes);
  const std::vector<std::int32_t> order = Permutation(n);
  // The pairs (i, j), i < j, of the order, numbered from 0; m of them drawn.
  std::vector<Edge> edges;
  edges.reserve(static_cast<std::size_t>(m));
  // The ks come in increasing order, so the row of each is found from the
  // row of the one before.
  std::int64_t i = 0, rowStart = 0;
  // No pair to draw from when there is no edge (a single vertex has none).
  const std::vector<std::int64_t> ks =
      m == 0 ? std::vector<std::int64_t>() : Distinct(static_cast<std::size_t>(m), 0, most - 1);
  for (const std::int64_t k : ks) {
    while (k >= rowStart + (n - 1 - i)) rowStart += n - 1 - i++;
    const std::int64_t j = i + 1 + (k - rowStart);
    edges.emplace_back(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  }
  Shuffle(edges);
  return edges;
}

}  // namespace checklib
