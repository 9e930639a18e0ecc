// A validator's edges read and checked by each graph rule: the cases a
// setter would write, and many small random edge lists against a slow
// model that tries every prefix of the edges, for the verdict and the first
// edge at fault.
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/support/support.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

using Edge = std::pair<int, int>;
// The random test picks from these by round % 6, so a rule added here needs that number changed
// too.
const char* const Rules[] = {"any", "simple", "connected", "forest", "tree", "dag"};

// Exit is 42 for accepted input and 43 for rejected; Said is the validator's standard error.
struct Verdict {
  int Exit;
  std::string Said;
};

Verdict Validate(TempDir& dir, const std::string& rule, int n, const std::vector<Edge>& edges) {
  std::string input = rule + " " + std::to_string(n) + " " + std::to_string(edges.size()) + "\n";
  for (const auto& [u, v] : edges) input += std::to_string(u) + " " + std::to_string(v) + "\n";
  const auto r = RunProgram(CHECKER_DIR "/edges-validator", {}, testing_support::ErrorSink::Pipe,
                            dir.Write("input", input));
  return {r.ExitCode, r.Stderr};
}

// Whether the edges break the rule: tried on each prefix by the model.
bool Breaks(const std::string& rule, int n, const std::vector<Edge>& edges) {
  if (rule == "any") return false;
  std::set<Edge> seen;
  for (const auto& [u, v] : edges) {
    // Only dag keeps an edge's direction. Elsewhere the smaller end goes first, so 2 1 becomes (1,
    // 2) and counts as a repeat of 1 2.
    const Edge key = rule == "dag" || u <= v ? Edge(u, v) : Edge(v, u);
    if (u == v || !seen.insert(key).second) return true;
  }
  if (rule == "forest" || rule == "tree") {
    std::vector<int> root(static_cast<std::size_t>(n) + 1);
    std::iota(root.begin(), root.end(), 0);
    // Follows parents up to a vertex that is its own root, with no path shortening, which is
    // enough for graphs this small.
    const auto find = [&](int v) {
      while (root[static_cast<std::size_t>(v)] != v) v = root[static_cast<std::size_t>(v)];
      return v;
    };
    for (const auto& [u, v] : edges) {
      // Both ends already lie in one component. With 1 2, 2 3, 3 1 the parents run 1 to 2 to 3, so
      // the third edge finds root 3 twice.
      if (find(u) == find(v)) return true;
      root[static_cast<std::size_t>(find(u))] = find(v);
    }
  }
  if (rule == "dag") {
    // A cycle when some vertex reaches itself.
    for (int s = 1; s <= n; ++s) {
      // The start is not marked as reached, so coming back to it shows the cycle: from 1 over 1 2
      // the search stacks 2, and the edge 2 1 then ends at s.
      std::vector<bool> reached(static_cast<std::size_t>(n) + 1, false);
      std::vector<int> stack = {s};
      while (!stack.empty()) {
        const int x = stack.back();
        stack.pop_back();
        for (const auto& [u, v] : edges) {
          if (u != x) continue;
          if (v == s) return true;
          if (!reached[static_cast<std::size_t>(v)]) {
            reached[static_cast<std::size_t>(v)] = true;
            stack.push_back(v);
          }
        }
      }
    }
  }
  // A connected graph is checked here for loops and repeats alone, and a tree's edge count not at
  // all: later edges may still mend a prefix that falls short, so the caller judges both on the
  // whole list.
  return false;
}

TEST(EdgesTest, EachRuleNamesTheFirstEdgeAtFault) {
  TempDir dir;
  const struct {
    const char* Rule;
    int N;
    std::vector<Edge> Edges;
    int Exit;
    // Sought anywhere in the output. An empty string is found in any text, so accepted rows test
    // the exit code alone.
    const char* Says;
  } cases[] = {
      {"tree", 4, {{1, 2}, {2, 3}, {4, 2}}, 42, ""},
      {"tree",
       4,
       {{1, 2}, {2, 3}, {3, 1}},
       43,
       "line 4, column 1: e[2] = 3 1 closes a cycle (indices from 0)"},
      {"tree", 4, {{1, 2}, {2, 3}}, 43, "a tree on 4 vertices has 3 edges, not 2 (e)"},
      {"tree", 0, {}, 43, "a tree has at least 1 vertex, not 0 (e)"},
      {"simple",
       3,
       {{1, 2}, {2, 2}},
       43,
       "line 3, column 1: e[1] = 2 2 is a loop (indices from 0)"},
      {"simple",
       3,
       {{1, 2}, {2, 3}, {2, 1}},
       43,
       "line 4, column 1: e[2] = 2 1 repeats e[0] (indices from 0)"},
      // About all the edges: placed at the first, never at the last read.
      {"connected",
       4,
       {{1, 2}, {3, 4}},
       43,
       "line 2, column 1: e[0..1]: vertex 3 is not reached from vertex 1 (indices from 0)"},
      {"connected", 2, {}, 43, "e: no edges: vertex 2 is not reached from vertex 1"},
      {"connected", 3, {{1, 2}, {3, 2}, {1, 3}}, 42, ""},
      {"dag",
       3,
       {{1, 2}, {2, 1}},
       43,
       "line 3, column 1: e[1] = 2 1 closes a directed cycle (indices from 0)"},
      {"dag", 3, {{1, 2}, {2, 3}, {1, 3}}, 42, ""},
      {"any", 2, {{1, 1}, {1, 1}}, 42, ""},
      // A vertex out of range is named by its edge's index too.
      {"any", 2, {{1, 3}}, 43, "line 2, column 3: e[0] = 3 is out of [1, 2]"},
      {"any", 2, {{1, 2}, {0, 1}}, 43, "line 3, column 1: e[1] = 0 is out of [1, 2]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Rule);
    const Verdict v = Validate(dir, c.Rule, c.N, c.Edges);
    EXPECT_EQ(v.Exit, c.Exit) << v.Said;
    EXPECT_NE(v.Said.find(c.Says), std::string::npos) << v.Said;
  }
}

TEST(EdgesTest, AgreeWithASlowModelOnRandomGraphs) {
  TempDir dir;
  // A fixed seed, so that a failing round comes again on the next run.
  std::mt19937 random(2027);
  for (int round = 0; round < 120; ++round) {
    // 1 to 5 vertices and 0 to 6 edges: small enough that loops, repeats and cycles come up often.
    const int n = 1 + static_cast<int>(random() % 5);
    const std::size_t m = random() % 7;
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < m; ++i) {
      edges.emplace_back(1 + static_cast<int>(random() % static_cast<unsigned>(n)),
                         1 + static_cast<int>(random() % static_cast<unsigned>(n)));
    }
    // 120 rounds give each rule 20 graphs.
    const std::string rule = Rules[round % 6];
    SCOPED_TRACE(rule + " n=" + std::to_string(n) + " m=" + std::to_string(m));
    // The model's first edge at fault: the last of the shortest prefix that
    // breaks the rule.
    std::size_t fault = m;
    // A broken prefix stays broken as edges are added, so the first k that breaks marks the edge
    // at fault, k - 1 counted from 0. The value m means that no edge is at fault.
    for (std::size_t k = 1; k <= m && fault == m; ++k) {
      if (Breaks(rule, n, std::vector<Edge>(edges.begin(), edges.begin() + static_cast<long>(k)))) {
        fault = k - 1;
      }
    }
    bool valid = fault == m;
    // No separate check of connection is needed for a tree: n - 1 edges without a cycle join all n
    // vertices.
    if (rule == "tree" && m != static_cast<std::size_t>(n - 1)) valid = false;
    if (valid && rule == "connected") {
      std::vector<int> root(static_cast<std::size_t>(n) + 1);
      std::iota(root.begin(), root.end(), 0);
      const auto find = [&](int v) {
        while (root[static_cast<std::size_t>(v)] != v) v = root[static_cast<std::size_t>(v)];
        return v;
      };
      // An edge within one component sets a root to itself and changes nothing, so cycles do no
      // harm here.
      for (const auto& [u, v] : edges) root[static_cast<std::size_t>(find(u))] = find(v);
      // With one vertex the loop does not run and the graph counts as connected.
      for (int v = 2; v <= n; ++v) valid = valid && find(v) == find(1);
    }
    const Verdict v = Validate(dir, rule, n, edges);
    EXPECT_EQ(v.Exit, valid ? 42 : 43) << v.Said;
    // A tree with the wrong number of edges may be refused for its count, as in the table above,
    // so an edge's name is required only when the count is right. A graph that is merely not
    // connected has no edge at fault and is checked by its exit code.
    if (fault != m && !(rule == "tree" && m != static_cast<std::size_t>(n - 1))) {
      // The "] = " ties the match to the edge being blamed: in "e[2] = 2 1 repeats e[0]" the index
      // 0 would not match.
      EXPECT_NE(v.Said.find("e[" + std::to_string(fault) + "] = "), std::string::npos) << v.Said;
    }
  }
}

}  // namespace
