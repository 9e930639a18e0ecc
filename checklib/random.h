// Random numbers that are the same from the same seed on every compiler,
// standard library and machine: one engine whose algorithm and output are
// fixed, and frozen algorithms for everything drawn from it, for a
// package's generators (and any checker or interactor that needs chance).
#ifndef CHECKLIB_RANDOM_H_
#define CHECKLIB_RANDOM_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace checklib {

// xoshiro256** (Blackman and Vigna, 2018), its 256-bit state filled from
// the seed by SplitMix64: Bits() gives the engine's 64-bit outputs in turn.
// Every draw below is defined by these outputs alone, so a seed gives the
// same data everywhere. A range that is empty or reversed (low > high) is
// the caller's fault: the run ends as Fail.
class RandomSource {
 public:
  // An edge between two vertices, numbered from 1.
  using Edge = std::pair<std::int32_t, std::int32_t>;

  explicit RandomSource(std::uint64_t seed = 0) { Seed(seed); }
  // Starts over from the seed.
  void Seed(std::uint64_t seed);
  // The engine's next 64 bits.
  std::uint64_t Bits();
  // Whether anything was drawn since the seed was set.
  bool Drawn() const { return Used; }
  // An integer of [low, high], each value as likely (Lemire's multiply and
  // reject: 64 bits times the range's size, drawn again while the low half
  // falls in the biased part).
  std::int64_t Integer(std::int64_t low, std::int64_t high);
  // A real of [low, high) (low itself when they are equal): low + (high -
  // low) * u, u the top 53 bits of one output times 2^-53, the product
  // rounded before the sum on every machine (never one fused multiply-add);
  // drawn again when rounding reaches high. A range wider than the largest
  // double is drawn as 2 * (low / 2 + (high / 2 - low / 2) * u). A bound
  // that is not finite is the caller's fault.
  double Real(double low, double high);
  // True with probability p: a Real(0, 1) below p.
  bool Chance(double p);
  // An index of [0, weights.size()) drawn by the weights (finite,
  // non-negative, not all 0): a Real(0, total) found among the running sums;
  // weights whose total passes the largest double are all scaled by 2^-64
  // first.
  std::size_t Weighted(const std::vector<double>& weights);
  // Fisher-Yates from the back: for i from size - 1 down to 1, items i and
  // Integer(0, i) swap. Any container with size() and [] (a std::vector, a
  // std::string).
  template <typename Container>
  void Shuffle(Container& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1],
                items[static_cast<std::size_t>(Integer(0, static_cast<std::int64_t>(i - 1)))]);
    }
  }
  // One of the items, Integer(0, size - 1)'s.
  template <typename T>
  const T& Choice(const std::vector<T>& items) {
    if (items.empty()) RefuseEmptyChoice();
    return items[static_cast<std::size_t>(Integer(0, static_cast<std::int64_t>(items.size()) - 1))];
  }
  // 1, ..., n in an order drawn by Shuffle.
  std::vector<std::int32_t> Permutation(std::int32_t n);
  // count distinct integers of [low, high], in increasing order, every such
  // set as likely (Floyd's algorithm); any range, the whole of 64 bits
  // included.
  std::vector<std::int64_t> Distinct(std::size_t count, std::int64_t low, std::int64_t high);
  // n as the sum of parts integers, each at least least, in order; every such
  // sequence as likely (the cuts between them a Distinct draw). parts * least,
  // and n less it, must fit 64 bits.
  std::vector<std::int64_t> Partition(std::int64_t n, std::size_t parts, std::int64_t least = 1);
  // count integers of [low, high] in non-decreasing order, every such
  // sequence as likely: a Distinct draw of count from [0, high - low +
  // count - 1], the ith less i, plus low. The wider range must fit 64 bits.
  std::vector<std::int64_t> NonDecreasing(std::size_t count, std::int64_t low, std::int64_t high);
  // length characters, each one of the alphabet's bytes, as likely.
  std::string String(std::size_t length, std::string_view alphabet);
  // A balanced string of pairs "(" and pairs ")", every one as likely: pairs
  // "(" and pairs + 1 ")" in an order drawn by Shuffle, turned to start after
  // the first place where the count of "(" less ")" is lowest, the last ")"
  // dropped (the cycle lemma).
  std::string Parentheses(std::size_t pairs);

  // Trees on the vertices 1..n (n >= 1), as n - 1 edges, each edge's ends
  // in either order:
  //   Tree: every labelled tree as likely (a random Pruefer sequence,
  //     decoded, each edge's ends swapped by an Integer(0, 1), shuffled; no
  //     vertex renamed). The others through RelabelUndirected:
  //   PathLikeTree: vertex i's parent drawn from the spread vertices before
  //     it (spread 1: a path; n: a random recursive tree).
  //   StarLikeTree: the centres hang on the first of them, every other
  //     vertex on one of the centres (centres 1: a star).
  //   Caterpillar: a path of spine vertices, every other hangs on one of
  //     them.
  //   TreeOfDepth: a root, a path of depth below it, every other vertex
  //     hangs on one of depth below depth, so the depth is exactly depth.
  std::vector<Edge> Tree(std::int32_t n);
  std::vector<Edge> PathLikeTree(std::int32_t n, std::int32_t spread);
  std::vector<Edge> StarLikeTree(std::int32_t n, std::int32_t centres);
  std::vector<Edge> Caterpillar(std::int32_t n, std::int32_t spine);
  std::vector<Edge> TreeOfDepth(std::int32_t n, std::int32_t depth);
  // A connected simple graph on 1..n with m edges, n - 1 <= m <= n(n - 1)/2:
  // a Tree, then m - n + 1 more edges drawn as likely among those not there,
  // in an order drawn by Shuffle.
  std::vector<Edge> ConnectedGraph(std::int32_t n, std::int64_t m);
  // A simple graph on 1..n with m edges, 0 <= m <= n(n - 1)/2, connected or
  // not: every such graph as likely (m of the pairs drawn by Distinct), its
  // edges then through RelabelUndirected.
  std::vector<Edge> SimpleGraph(std::int32_t n, std::int64_t m);
  // A bipartite graph of m edges between the left vertices 1..left and the
  // right ones left + 1..left + right, each edge (a left vertex, a right
  // one), every such graph as likely (m of the left * right pairs drawn by
  // Distinct), the edges in an order drawn by Shuffle; no vertex renamed.
  std::vector<Edge> BipartiteGraph(std::int32_t left, std::int32_t right, std::int64_t m);
  // A directed acyclic graph on 1..n with m edges (u, v), m <= n(n - 1)/2:
  // the vertices in an order drawn by Permutation, m edges drawn as likely
  // among the pairs from an earlier vertex to a later one.
  std::vector<Edge> Dag(std::int32_t n, std::int64_t m);
  // The edges with their vertices 1..n renamed by a Permutation, each edge
  // from its first vertex to its second as before (a Dag stays one), then
  // in an order drawn by Shuffle. An edge with a vertex outside [1, n] is
  // the caller's fault.
  std::vector<Edge> Relabel(std::vector<Edge> edges, std::int32_t n);
  // Relabel for an undirected graph: each edge's ends also swap when an
  // Integer(0, 1) drawn after its renaming is 1.
  std::vector<Edge> RelabelUndirected(std::vector<Edge> edges, std::int32_t n);

 private:
  [[noreturn]] static void RefuseEmptyChoice();
  // An offset of [0, span], each as likely: Integer's draw.
  std::uint64_t Offset(std::uint64_t span);
  std::vector<Edge> Renamed(std::vector<Edge> edges, std::int32_t n, bool swapEnds,
                            const char* what);
  std::uint64_t State[4];
  bool Used;
};

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::RandomSource;

#endif  // CHECKLIB_RANDOM_H_
