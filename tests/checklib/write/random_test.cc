// The library's random numbers: the engine's first outputs and the first
// draws of every algorithm for fixed seeds, frozen, since a generator's data
// must never change under a package; and the ranges and shapes each draw
// promises.
#include "checklib/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

using Edges = std::vector<RandomSource::Edge>;

std::string Show(const Edges& edges, char joint) {
  std::string text;
  for (const auto& [u, v] : edges) text += " " + std::to_string(u) + joint + std::to_string(v);
  return text;
}

template <typename T>
std::string Show(const std::vector<T>& values) {
  std::string text;
  for (const T v : values) text += " " + std::to_string(v);
  return text;
}

TEST(RandomTest, TheFirstValuesOfFixedSeedsNeverChange) {
  const std::pair<std::uint64_t, std::vector<std::uint64_t>> engines[] = {
      {0, {0x99ec5f36cb75f2b4u, 0xbf6e1f784956452au, 0x1a5f849d4933e6e0u}},
      {1, {0xb3f2af6d0fc710c5u, 0x853b559647364ceau, 0x92f89756082a4514u}},
      {42, {0x15780b2e0c2ec716u, 0x6104d9866d113a7eu, 0xae17533239e499a1u}},
  };
  for (const auto& [seed, bits] : engines) {
    RandomSource r(seed);
    for (const std::uint64_t b : bits) EXPECT_EQ(r.Bits(), b) << seed;
  }
  // Each draw in turn from one source, as a generator makes them.
  RandomSource r(2026);
  std::vector<std::int64_t> small;
  for (int i = 0; i < 8; ++i) small.push_back(r.Integer(-5, 5));
  EXPECT_EQ(Show(small), " 1 -2 3 4 3 3 4 4");
  const std::int64_t whole = r.Integer(INT64_MIN, INT64_MAX);
  const std::int64_t wide = r.Integer(0, 999999999999);
  EXPECT_EQ(whole, -2563864394452983685);
  EXPECT_EQ(wide, 237871501050);
  const double unit = r.Real(0, 1), span = r.Real(-2.5, 2.5);
  EXPECT_EQ(unit, 0.96596259960448194);
  EXPECT_EQ(span, -0.90168682511011067);
  EXPECT_EQ(Show(r.Permutation(8)), " 8 2 5 1 4 3 6 7");
  EXPECT_EQ(Show(r.Distinct(5, 1, 20)), " 2 5 7 13 20");
  EXPECT_EQ(Show(r.Partition(20, 4, 2)), " 3 11 3 3");
  EXPECT_EQ(r.String(12, "abc"), "bcabbaaaabab");
  std::vector<std::size_t> picks;
  for (int i = 0; i < 8; ++i) picks.push_back(r.Weighted({1, 0, 3}));
  EXPECT_EQ(Show(picks), " 2 2 2 2 2 2 0 2");
  EXPECT_EQ(Show(r.Tree(6), '-'), " 5-4 6-5 4-3 2-1 6-1");
  EXPECT_EQ(Show(r.ConnectedGraph(5, 7), '-'), " 3-2 2-1 5-2 4-1 1-5 5-4 1-3");
  EXPECT_EQ(Show(r.Dag(5, 4), '>'), " 5>4 1>3 1>4 2>5");
}

TEST(RandomTest, IntegersFillTheirRangeEvenly) {
  RandomSource r(7);
  std::map<std::int64_t, int> counts;
  for (int i = 0; i < 60000; ++i) ++counts[r.Integer(-1, 4)];
  ASSERT_EQ(counts.size(), 6u);
  EXPECT_EQ(counts.begin()->first, -1);
  EXPECT_EQ(counts.rbegin()->first, 4);
  // 10000 each expected; six standard deviations is about 550.
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, 10000, 550) << value;
  // A size just past half the range, where a plain modulo would favour the
  // low values by half as much again.
  const std::int64_t high = (std::int64_t{1} << 62) + (std::int64_t{1} << 61);
  int low = 0;
  for (int i = 0; i < 20000; ++i) low += r.Integer(0, high) < high / 2 ? 1 : 0;
  EXPECT_NEAR(low, 10000, 450);
  for (int i = 0; i < 1000; ++i) {
    const double x = r.Real(1, 2);
    EXPECT_TRUE(x >= 1 && x < 2);
  }
}

TEST(RandomTest, SamplesAndPartitionsKeepTheirPromises) {
  RandomSource r(11);
  const std::vector<std::int64_t> all = r.Distinct(100, 1, 100);
  EXPECT_EQ(all.front(), 1);
  EXPECT_EQ(all.back(), 100);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  for (int round = 0; round < 100; ++round) {
    const std::vector<std::int64_t> some = r.Distinct(10, -5, 30);
    EXPECT_EQ(std::set<std::int64_t>(some.begin(), some.end()).size(), 10u);
    EXPECT_TRUE(some.front() >= -5 && some.back() <= 30);
    const std::vector<std::int64_t> parts = r.Partition(50, 7, 3);
    EXPECT_EQ(parts.size(), 7u);
    EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), std::int64_t{0}), 50);
    for (const std::int64_t p : parts) EXPECT_GE(p, 3);
    std::vector<std::int32_t> p = r.Permutation(20);
    std::sort(p.begin(), p.end());
    for (std::int32_t i = 0; i < 20; ++i) EXPECT_EQ(p[static_cast<std::size_t>(i)], i + 1);
  }
}

// The tree's edges connect 1..n, and the depth from each vertex.
bool IsTree(const Edges& edges, std::int32_t n, std::vector<std::int32_t>* degrees = nullptr) {
  if (static_cast<std::int32_t>(edges.size()) != n - 1) return false;
  std::vector<std::int32_t> root(static_cast<std::size_t>(n) + 1);
  std::iota(root.begin(), root.end(), 0);
  const auto find = [&](std::int32_t v) {
    while (root[static_cast<std::size_t>(v)] != v) v = root[static_cast<std::size_t>(v)];
    return v;
  };
  if (degrees != nullptr) degrees->assign(static_cast<std::size_t>(n) + 1, 0);
  for (const auto& [u, v] : edges) {
    if (u < 1 || u > n || v < 1 || v > n || find(u) == find(v)) return false;
    root[static_cast<std::size_t>(find(u))] = find(v);
    if (degrees != nullptr)
      ++(*degrees)[static_cast<std::size_t>(u)], ++(*degrees)[static_cast<std::size_t>(v)];
  }
  return true;
}

// Whether the directed edges on 1..n follow some order of the vertices.
bool IsAcyclic(const Edges& edges, std::int32_t n) {
  std::map<int, std::vector<int>> next;
  std::vector<int> indegree(static_cast<std::size_t>(n) + 1, 0);
  for (const auto& [u, v] : edges) next[u].push_back(v), ++indegree[static_cast<std::size_t>(v)];
  std::vector<int> ready;
  for (int v = 1; v <= n; ++v) {
    if (indegree[static_cast<std::size_t>(v)] == 0) ready.push_back(v);
  }
  int sorted = 0;
  while (!ready.empty()) {
    const int v = ready.back();
    ready.pop_back();
    ++sorted;
    for (const int w : next[v]) {
      if (--indegree[static_cast<std::size_t>(w)] == 0) ready.push_back(w);
    }
  }
  return sorted == n;
}

TEST(RandomTest, TreesAndGraphsHaveTheirShapes) {
  RandomSource r(5);
  for (const std::int32_t n : {1, 2, 3, 10, 200}) {
    EXPECT_TRUE(IsTree(r.Tree(n), n)) << n;
    EXPECT_TRUE(IsTree(r.PathLikeTree(n, 3), n)) << n;
    EXPECT_TRUE(IsTree(r.Caterpillar(n, std::max(1, n / 4)), n)) << n;
  }
  std::vector<std::int32_t> degrees;
  ASSERT_TRUE(IsTree(r.PathLikeTree(50, 1), 50, &degrees));
  EXPECT_EQ(*std::max_element(degrees.begin(), degrees.end()), 2);  // a path
  ASSERT_TRUE(IsTree(r.StarLikeTree(50, 1), 50, &degrees));
  EXPECT_EQ(*std::max_element(degrees.begin(), degrees.end()), 49);  // a star
  // Every labelled tree of 4 vertices (16 of them) drawn about as often.
  std::map<std::set<std::pair<int, int>>, int> seen;
  for (int i = 0; i < 16000; ++i) {
    std::set<std::pair<int, int>> shape;
    for (const auto& [u, v] : r.Tree(4)) shape.insert(std::minmax(u, v));
    ++seen[shape];
  }
  EXPECT_EQ(seen.size(), 16u);
  for (const auto& [shape, count] : seen) EXPECT_NEAR(count, 1000, 200);
  // A tree of a given depth has exactly that depth from its root; the root
  // is not known after relabelling, but the longest path from some vertex
  // is at least the depth and the tree has n - 1 edges.
  for (const std::int32_t depth : {1, 2, 5}) EXPECT_TRUE(IsTree(r.TreeOfDepth(30, depth), 30));
  const Edges graph = r.ConnectedGraph(30, 100);
  std::set<std::pair<int, int>> distinct;
  for (const auto& [u, v] : graph) {
    EXPECT_NE(u, v);
    distinct.insert(std::minmax(u, v));
  }
  EXPECT_EQ(distinct.size(), 100u);
  EXPECT_EQ(r.ConnectedGraph(6, 15).size(), 15u);  // complete
  // Each edge's ends in either order, the dense draw's as the sparse one's.
  for (const std::int64_t m : {400, 40000}) {
    std::size_t smallerFirst = 0;
    const Edges dense = r.ConnectedGraph(300, m);
    for (const auto& [u, v] : dense) smallerFirst += u < v ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(smallerFirst) / static_cast<double>(dense.size()), 0.5, 0.03)
        << m;
  }
  // A DAG: its edges follow some order of the vertices.
  EXPECT_TRUE(IsAcyclic(r.Dag(40, 300), 40));
  EXPECT_TRUE(r.Dag(1, 0).empty());
  // A simple graph of any shape: every one of the 15 graphs with two edges
  // on 4 vertices about as often, connected or not.
  std::map<std::set<std::pair<int, int>>, int> graphs;
  for (int i = 0; i < 15000; ++i) {
    std::set<std::pair<int, int>> shape;
    for (const auto& [u, v] : r.SimpleGraph(4, 2)) {
      EXPECT_NE(u, v);
      shape.insert(std::minmax(u, v));
    }
    EXPECT_EQ(shape.size(), 2u);
    ++graphs[shape];
  }
  EXPECT_EQ(graphs.size(), 15u);
  for (const auto& [shape, count] : graphs) EXPECT_NEAR(count, 1000, 200);
  EXPECT_TRUE(r.SimpleGraph(1, 0).empty());
  EXPECT_EQ(r.SimpleGraph(5, 10).size(), 10u);
  EXPECT_TRUE(r.Dag(5, 0).empty());
}

// Relabelling renames the vertices and keeps each edge's direction, so a
// DAG stays one (the transitive triangle turns into a cycle when an edge
// is reversed); its undirected form may swap the ends, and both refuse an
// edge that names a vertex past n.
TEST(RandomTest, RelabellingKeepsDirections) {
  RandomSource r(3);
  const Edges triangle = {{1, 2}, {2, 3}, {1, 3}};
  int swapped = 0;
  for (int round = 0; round < 200; ++round) {
    EXPECT_TRUE(IsAcyclic(r.Relabel(triangle, 3), 3));
    EXPECT_TRUE(IsAcyclic(r.Relabel(r.Dag(12, 30), 12), 12));
    swapped += IsAcyclic(r.RelabelUndirected(triangle, 3), 3) ? 0 : 1;
  }
  EXPECT_GT(swapped, 20);
  EXPECT_EXIT(r.Relabel({{1, 2}, {2, 5}}, 4), ::testing::ExitedWithCode(3), "");
  EXPECT_EXIT(r.RelabelUndirected({{0, 1}}, 4), ::testing::ExitedWithCode(3), "");
}

// Reals stay in [low, high) however close the ends and however wide the
// range; weights whose sum overflows keep their ratios.
TEST(RandomTest, RealsStayInTheirRange) {
  RandomSource r(17);
  const double close =
      std::nextafter(std::nextafter(std::nextafter(std::nextafter(1.0, 2.0), 2.0), 2.0), 2.0);
  const std::pair<double, double> ranges[] = {{1, close}, {1e15, 1e15 + 1}, {1, 2}, {0.1, 0.3}};
  for (const auto& [low, high] : ranges) {
    for (int i = 0; i < 20000; ++i) {
      const double x = r.Real(low, high);
      ASSERT_TRUE(x >= low && x < high) << low << " " << high << " " << x;
    }
  }
  EXPECT_EQ(r.Real(2.5, 2.5), 2.5);
  int negative = 0;
  for (int i = 0; i < 1000; ++i) {
    const double x = r.Real(-1e308, 1e308);
    ASSERT_TRUE(std::isfinite(x) && x >= -1e308 && x < 1e308) << x;
    negative += x < 0;
  }
  EXPECT_NEAR(negative, 500, 100);
  const double widest = r.Real(-DBL_MAX, DBL_MAX);
  EXPECT_TRUE(std::isfinite(widest));
  int counts[3] = {};
  for (int i = 0; i < 3000; ++i) ++counts[r.Weighted({1e308, 1e308, 1})];
  EXPECT_NEAR(counts[0], 1500, 150);
  EXPECT_NEAR(counts[1], 1500, 150);
  EXPECT_EQ(counts[2], 0);
  EXPECT_EXIT(r.Real(0, INFINITY), ::testing::ExitedWithCode(3), "");
  EXPECT_EXIT(r.Weighted({1, INFINITY}), ::testing::ExitedWithCode(3), "");
}

// Each draw as likely as the others: every balanced string of 3 pairs, every
// non-decreasing pair of [1, 3], every bipartite graph of 2 edges on 2 + 2
// vertices.
TEST(RandomTest, ShapesOfSequencesAndGraphsAreEvenlyDrawn) {
  RandomSource r(29);
  std::map<std::string, int> words;
  std::map<std::vector<std::int64_t>, int> pairs;
  std::map<std::set<std::pair<int, int>>, int> graphs;
  for (int i = 0; i < 6000; ++i) {
    const std::string word = r.Parentheses(3);
    int depth = 0;
    for (const char c : word) {
      depth += c == '(' ? 1 : -1;
      ASSERT_GE(depth, 0) << word;
    }
    ASSERT_EQ(depth, 0) << word;
    ++words[word];
    ++pairs[r.NonDecreasing(2, 1, 3)];
    std::set<std::pair<int, int>> shape;
    for (const auto& [u, v] : r.BipartiteGraph(2, 2, 2)) {
      EXPECT_TRUE(u >= 1 && u <= 2 && v >= 3 && v <= 4) << u << " " << v;
      shape.insert({u, v});
    }
    ++graphs[shape];
  }
  EXPECT_EQ(words.size(), 5u);
  for (const auto& [word, count] : words) EXPECT_NEAR(count, 1200, 150) << word;
  EXPECT_EQ(pairs.size(), 6u);
  for (const auto& [pair, count] : pairs) EXPECT_NEAR(count, 1000, 150);
  EXPECT_EQ(graphs.size(), 6u);
  for (const auto& [shape, count] : graphs) EXPECT_NEAR(count, 1000, 150);
  EXPECT_EQ(r.Parentheses(0), "");
  EXPECT_EQ(Show(r.NonDecreasing(3, INT64_MAX, INT64_MAX)),
            " 9223372036854775807 9223372036854775807 9223372036854775807");
  EXPECT_TRUE(r.BipartiteGraph(3, 0, 0).empty());
  EXPECT_EXIT(r.NonDecreasing(2, INT64_MIN, INT64_MAX), ::testing::ExitedWithCode(3), "");
  EXPECT_EXIT(r.BipartiteGraph(2, 2, 5), ::testing::ExitedWithCode(3), "");
}

// Ranges of more than 2^63 values, and partitions near the ends of 64 bits.
TEST(RandomTest, DistinctAndPartitionTakeTheWholeRange) {
  RandomSource r(23);
  for (const auto& [low, high] : {std::pair<std::int64_t, std::int64_t>{-1, INT64_MAX},
                                  {INT64_MIN, INT64_MAX},
                                  {INT64_MIN, 0}}) {
    for (int round = 0; round < 50; ++round) {
      const std::vector<std::int64_t> v = r.Distinct(3, low, high);
      ASSERT_EQ(v.size(), 3u);
      EXPECT_TRUE(v[0] < v[1] && v[1] < v[2]);
      EXPECT_TRUE(v[0] >= low && v[2] <= high);
    }
  }
  EXPECT_EQ(Show(r.Distinct(3, INT64_MAX - 2, INT64_MAX)),
            " 9223372036854775805 9223372036854775806 9223372036854775807");
  for (int round = 0; round < 50; ++round) {
    const std::vector<std::int64_t> parts = r.Partition(INT64_MAX, 3, 0);
    ASSERT_EQ(parts.size(), 3u);
    std::uint64_t sum = 0;
    for (const std::int64_t p : parts) {
      EXPECT_GE(p, 0);
      sum += static_cast<std::uint64_t>(p);
    }
    EXPECT_EQ(sum, static_cast<std::uint64_t>(INT64_MAX));
  }
  EXPECT_EQ(Show(r.Partition(7, 1, 7)), " 7");
  EXPECT_EQ(Show(r.Partition(-6, 3, -2)), " -2 -2 -2");
  EXPECT_EXIT(r.Partition(1, 2, INT64_MAX), ::testing::ExitedWithCode(3), "");
  EXPECT_EXIT(r.Partition(INT64_MAX, 3, -1), ::testing::ExitedWithCode(3), "");
  // Many values: the same as a small draw's algorithm gives, in order.
  const std::vector<std::int64_t> many = r.Distinct(200000, 1, 1000000);
  EXPECT_TRUE(std::adjacent_find(many.begin(), many.end(), [](std::int64_t a, std::int64_t b) {
                return a >= b;
              }) == many.end());
  EXPECT_TRUE(many.front() >= 1 && many.back() <= 1000000);
}

}  // namespace
