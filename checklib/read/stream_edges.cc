// A graph's edges read and checked, with the first edge at fault named
// where it stands; apart from the rest, so that only a validator that reads
// edges links it.
#include <algorithm>
#include <numeric>
#include <vector>

#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/read/stream_state.h"
#include "checklib/text/on_use.h"

namespace checklib {

namespace checklib_detail::edges {

using Edge = std::pair<std::int32_t, std::int32_t>;

// "e[3] = 2 5" for the edge the message is about.
CHECKLIB_ON_USE ShortString Named(const char* name, std::size_t i, const Edge& e) {
  return Compose(name, '[', i, "] = ", e.first, ' ', e.second);
}

constexpr const char* FromZero = " (indices from 0)";

// Union-find with path halving, on 1..n.
struct Components {
  explicit Components(std::int32_t n) : Root(static_cast<std::size_t>(n) + 1) {
    std::iota(Root.begin(), Root.end(), 0);
  }
  std::int32_t Find(std::int32_t v) {
    while (Root[static_cast<std::size_t>(v)] != v) {
      Root[static_cast<std::size_t>(v)] =
          Root[static_cast<std::size_t>(Root[static_cast<std::size_t>(v)])];
      v = Root[static_cast<std::size_t>(v)];
    }
    return v;
  }
  // False when u and v were joined already.
  bool Join(std::int32_t u, std::int32_t v) {
    u = Find(u);
    v = Find(v);
    if (u == v) return false;
    Root[static_cast<std::size_t>(u)] = v;
    return true;
  }
  std::vector<std::int32_t> Root;
};

// For each edge, the index of the first earlier one that it repeats, or
// m: undirected edges match either way round.
CHECKLIB_ON_USE std::vector<std::size_t> Repeats(const std::vector<Edge>& edges, bool directed) {
  const std::size_t m = edges.size();
  const auto key = [&](std::size_t i) {
    const Edge& e = edges[i];
    return directed || e.first <= e.second ? e : Edge(e.second, e.first);
  };
  std::vector<std::size_t> order(m);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  std::vector<std::size_t> first(m, m);
  for (std::size_t k = 1; k < m; ++k) {
    if (key(order[k]) == key(order[k - 1])) {
      first[order[k]] = first[order[k - 1]] == m ? order[k - 1] : first[order[k - 1]];
    }
  }
  return first;
}

// Whether the first count edges, directed, hold a cycle (Kahn's algorithm).
CHECKLIB_ON_USE bool HasCycle(const std::vector<Edge>& edges, std::size_t count, std::int32_t n) {
  const auto size = static_cast<std::size_t>(n) + 1;
  std::vector<std::size_t> start(size + 1, 0), indegree(size, 0);
  for (std::size_t i = 0; i < count; ++i) {
    ++start[static_cast<std::size_t>(edges[i].first) + 1];
    ++indegree[static_cast<std::size_t>(edges[i].second)];
  }
  for (std::size_t v = 1; v <= size; ++v) start[v] += start[v - 1];
  std::vector<std::int32_t> next(count);
  std::vector<std::size_t> fill(start.begin(), start.end() - 1);
  for (std::size_t i = 0; i < count; ++i) {
    next[fill[static_cast<std::size_t>(edges[i].first)]++] = edges[i].second;
  }
  std::vector<std::int32_t> ready;
  for (std::int32_t v = 1; v <= n; ++v) {
    if (indegree[static_cast<std::size_t>(v)] == 0) ready.push_back(v);
  }
  std::size_t sorted = 0;
  while (!ready.empty()) {
    const auto v = static_cast<std::size_t>(ready.back());
    ready.pop_back();
    ++sorted;
    for (std::size_t k = start[v]; k < start[v + 1]; ++k) {
      if (--indegree[static_cast<std::size_t>(next[k])] == 0) ready.push_back(next[k]);
    }
  }
  return sorted != static_cast<std::size_t>(n);
}

}  // namespace checklib_detail::edges

CHECKLIB_ON_USE std::vector<std::pair<std::int32_t, std::int32_t>> InputStream::ReadEdges(
    std::size_t m, std::int32_t n, const char* name, GraphRule rule) {
  using namespace checklib_detail::edges;
  if (rule == GraphRule::Tree && n < 1) {
    Finish(WrongAnswer, Compose("a tree has at least 1 vertex, not ", n, " (", name, ")"));
  }
  if (rule == GraphRule::Tree && m != static_cast<std::size_t>(n) - 1) {
    Finish(WrongAnswer,
           Compose("a tree on ", n, " vertices has ", n - 1, " edges, not ", m, " (", name, ")"));
  }
  std::vector<Edge> edges;
  edges.reserve(m);
  // Where the last edges start: a message can place only an edge still in
  // the buffer, which holds fewer edges than this ring, so older places are
  // let go as the buffer lets go of their bytes.
  constexpr std::size_t Placed = checklib_detail::StreamBufferSize / 4 + 4;
  std::vector<std::uint64_t> places(m < Placed ? m : Placed);
  std::uint64_t first = 0;
  for (std::size_t i = 0; i < m; ++i) {
    // Each vertex named by its edge's index, as every message of the edges is.
    const ValueName vertex(name, static_cast<std::int64_t>(i));
    const std::int32_t u = ReadLong(1, n, vertex);
    places[i % Placed] = LastTokenStart();
    if (i == 0) first = places[0];
    ReadSpace();
    const std::int32_t v = ReadLong(1, n, vertex);
    ReadLineEnd();
    edges.emplace_back(u, v);
  }
  if (rule == GraphRule::Any) return edges;
  // The place of edge i, or 0, which stands before the buffer's first line
  // once that edge's bytes are let go, when it is no longer in the ring.
  const auto placeOf = [&](std::size_t i) { return m - i <= Placed ? places[i % Placed] : 0; };
  // The first edge at fault ends the shortest run of edges from the first
  // that breaks the rule: a loop, a repeat, or the one that closes a cycle.
  const bool directed = rule == GraphRule::Dag;
  std::size_t fault = m;
  if (rule == GraphRule::Forest || rule == GraphRule::Tree) {
    // A loop and a repeat close a cycle too: the union-find alone finds the
    // first edge at fault, and which it is, only then.
    Components joined(n);
    for (std::size_t i = 0; i < m && fault == m; ++i) {
      if (!joined.Join(edges[i].first, edges[i].second)) fault = i;
    }
  } else {
    for (std::size_t i = 0; i < m && fault == m; ++i) {
      if (edges[i].first == edges[i].second) fault = i;
    }
    // A repeat, by the edges' keys sorted: its index only when there is one.
    const auto key = [&](const Edge& e) {
      const bool keep = directed || e.first <= e.second;
      return static_cast<std::uint64_t>(static_cast<std::uint32_t>(keep ? e.first : e.second))
                 << 32 |
             static_cast<std::uint32_t>(keep ? e.second : e.first);
    };
    std::vector<std::uint64_t> keys(m);
    for (std::size_t i = 0; i < m; ++i) keys[i] = key(edges[i]);
    std::sort(keys.begin(), keys.end());
    const bool repeated = std::adjacent_find(keys.begin(), keys.end()) != keys.end();
    std::vector<std::uint64_t>().swap(keys);
    if (repeated) {
      const std::vector<std::size_t> repeats = Repeats(edges, directed);
      for (std::size_t i = 0; i < fault; ++i) {
        if (repeats[i] != m) fault = i;
      }
    }
    if (directed && HasCycle(edges, fault, n)) {
      std::size_t low = 1, high = fault;
      while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (HasCycle(edges, mid, n)) {
          high = mid;
        } else {
          low = mid + 1;
        }
      }
      fault = low - 1;
    }
  }
  if (fault != m) {
    const Edge& e = edges[fault];
    std::size_t earlier = m;
    for (std::size_t j = 0; j < fault && earlier == m; ++j) {
      const Edge& d = edges[j];
      if ((d.first == e.first && d.second == e.second) ||
          (!directed && d.first == e.second && d.second == e.first)) {
        earlier = j;
      }
    }
    const ShortString what =
        e.first == e.second ? Compose(" is a loop")
        : earlier != m      ? Compose(" repeats ", name, '[', earlier, ']')
                            : Compose(directed ? " closes a directed cycle" : " closes a cycle");
    FinishAt(placeOf(fault), WrongAnswer, Compose(Named(name, fault, e), what, FromZero));
  }
  if (rule == GraphRule::Connected) {
    Components joined(n);
    for (const Edge& e : edges) joined.Join(e.first, e.second);
    for (std::int32_t v = 2; v <= n; ++v) {
      if (joined.Find(v) == joined.Find(1)) continue;
      // About all the edges, not the last one read: placed at the first.
      const ShortString unreached = Compose("vertex ", v, " is not reached from vertex 1");
      if (m == 0) Finish(WrongAnswer, Compose(name, ": no edges: ", unreached));
      FinishAt(first, WrongAnswer, Compose(name, "[0..", m - 1, "]: ", unreached, FromZero));
    }
  }
  return edges;
}

}  // namespace checklib
