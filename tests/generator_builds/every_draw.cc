// A generator that draws from every function of RandomSource for a few
// seeds and writes each draw exactly (reals as their bits), so that its
// output compared across compilers, standard libraries and machines shows
// whether a seed gives the same data everywhere.
#define CHECKLIB_GENERATOR
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "checklib.h"

namespace {

// Signed draws come in cast to unsigned, which loses nothing: -1 is written as
// 18446744073709551615.
void Put(const char* what, std::uint64_t value) { GeneratedInput.Write(what, ' ', value, '\n'); }

void PutReal(const char* what, double value) {
  std::uint64_t bits = 0;
  // Copying the bits avoids decimal rounding, so two reals print alike only if they are identical:
  // 1.0 gives 3ff0000000000000.
  std::memcpy(&bits, &value, sizeof bits);
  char hex[24];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, bits);
  GeneratedInput.Write(what, ' ', hex, '\n');
}

template <typename T>
void PutAll(const char* what, const std::vector<T>& values) {
  GeneratedInput.Write(what);
  // The cast sends 32-bit and 64-bit elements through the same Write, so the text does not depend
  // on the element type.
  for (const T v : values) GeneratedInput.Write(' ', static_cast<std::int64_t>(v));
  GeneratedInput.Write('\n');
}

void PutEdges(const char* what, const std::vector<RandomSource::Edge>& edges) {
  GeneratedInput.Write(what);
  for (const auto& [u, v] : edges) GeneratedInput.Write(' ', u, '-', v);
  GeneratedInput.Write('\n');
}

}  // namespace

void RunGenerator() {
  for (std::uint64_t seed = 0; seed < 6; ++seed) {
    // The seeds run 1, 7920, up to 39596. Within a seed all draws share this one source, so
    // adding, removing or moving a draw changes the lines after it until the next seed.
    RandomSource r(seed * 7919 + 1);
    GeneratedInput.Write("seed ", seed, '\n');
    Put("bits", r.Bits());
    Put("integer", static_cast<std::uint64_t>(r.Integer(-1000000007, 998244353)));
    Put("whole", static_cast<std::uint64_t>(r.Integer(INT64_MIN, INT64_MAX)));
    // Besides plain ranges there are hard ones: 1e15 to 1e15 + 1 holds only eight doubles below
    // its end, the width of -1e308 to 1e308 overflows a double, and 7 to 7 has a single value.
    const double ranges[][2] = {{0, 1},          {-1e9, 1e9}, {0.1, 0.3},       {1e15, 1e15 + 1},
                                {-1e308, 1e308}, {-2.5, 2.5}, {1e-300, 3e-300}, {7, 7}};
    // Eight rounds over eight ranges write 64 reals for each seed.
    for (int round = 0; round < 8; ++round) {
      for (const auto& range : ranges) PutReal("real", r.Real(range[0], range[1]));
    }
    Put("chance", r.Chance(0.3) ? 1 : 0);
    Put("weighted", r.Weighted({0.5, 2, 0, 1e-3}));
    // The sum of these weights overflows a double, unlike that of the line before.
    Put("weighted-huge", r.Weighted({1e308, 1e308, 1}));
    std::string letters = "abcdefghij";
    // Shuffle works in place, so it needs a named string.
    r.Shuffle(letters);
    GeneratedInput.Write("shuffle ", letters, '\n');
    const std::vector<int> items = {3, 1, 4, 1, 5};
    Put("choice", static_cast<std::uint64_t>(r.Choice(items)));
    PutAll("permutation", r.Permutation(9));
    PutAll("distinct", r.Distinct(6, -3, 40));
    PutAll("distinct-wide", r.Distinct(3, INT64_MIN, INT64_MAX));
    PutAll("partition", r.Partition(30, 4, 2));
    PutAll("partition-wide", r.Partition(INT64_MAX, 3, 0));
    GeneratedInput.Write("string ", r.String(16, "xyz01"), '\n');
    PutEdges("tree", r.Tree(8));
    PutEdges("pathlike", r.PathLikeTree(8, 2));
    PutEdges("starlike", r.StarLikeTree(8, 2));
    PutEdges("caterpillar", r.Caterpillar(8, 3));
    PutEdges("depth", r.TreeOfDepth(8, 3));
    PutEdges("connected", r.ConnectedGraph(6, 9));
    PutEdges("dag", r.Dag(6, 7));
    // Five vertices with edges on only four of them: the fifth has no edge but still takes part in
    // the renaming.
    PutEdges("relabel", r.Relabel({{1, 2}, {2, 3}, {3, 4}}, 5));
    PutEdges("relabel-undirected", r.RelabelUndirected({{1, 2}, {2, 3}, {3, 4}}, 5));
    PutEdges("simple", r.SimpleGraph(7, 8));
    PutEdges("bipartite", r.BipartiteGraph(3, 4, 5));
    PutAll("nondecreasing", r.NonDecreasing(6, -2, 3));
    GeneratedInput.Write("parentheses ", r.Parentheses(6), '\n');
  }
  (void)Random.Bits();
}
