// A graph's edges checked by ReadEdges' rule, or the same check by hand on
// the library's plain reads (GraphRule::Any, then a sort of the edges' keys
// and a union-find), for bench/validators.sh. Input: "RULE n m", then m
// edges; the argument "hand" asks for the hand-written check.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <vector>

#include "checklib/checklib.h"

namespace {

std::int32_t Find(std::vector<std::int32_t>& root, std::int32_t v) {
  while (root[static_cast<std::size_t>(v)] != v) {
    root[static_cast<std::size_t>(v)] =
        root[static_cast<std::size_t>(root[static_cast<std::size_t>(v)])];
    v = root[static_cast<std::size_t>(v)];
  }
  return v;
}

}  // namespace

void RunValidator() {
  const bool hand = JudgeArgumentCount() >= 1 && std::string_view(JudgeArgument(1)) == "hand";
  const std::size_t rule = InputFile.ReadOneOf({"connected", "tree"});
  InputFile.ReadSpace();
  const std::int32_t n = InputFile.ReadLong(1, 10000000, "n");
  InputFile.ReadSpace();
  const std::int32_t m = InputFile.ReadLong(0, 10000000, "m");
  InputFile.ReadLineEnd();
  if (!hand) {
    (void)InputFile.ReadEdges(static_cast<std::size_t>(m), n, "e",
                              rule == 0 ? GraphRule::Connected : GraphRule::Tree);
    InputFile.ReadEnd();
    return;
  }
  const auto edges = InputFile.ReadEdges(static_cast<std::size_t>(m), n, "e", GraphRule::Any);
  InputFile.ReadEnd();
  std::vector<std::int32_t> root(static_cast<std::size_t>(n) + 1);
  std::iota(root.begin(), root.end(), 0);
  if (rule == 1) {
    Expect(m == n - 1, WrongAnswer, "not n - 1 edges");
    for (const auto& [u, v] : edges) {
      const std::int32_t a = Find(root, u), b = Find(root, v);
      Expect(a != b, WrongAnswer, "a cycle");
      root[static_cast<std::size_t>(a)] = b;
    }
    return;
  }
  std::vector<std::uint64_t> keys;
  keys.reserve(edges.size());
  for (const auto& [u, v] : edges) {
    Expect(u != v, WrongAnswer, "a loop");
    keys.push_back(static_cast<std::uint64_t>(std::min(u, v)) << 32 |
                   static_cast<std::uint32_t>(std::max(u, v)));
  }
  std::sort(keys.begin(), keys.end());
  Expect(std::adjacent_find(keys.begin(), keys.end()) == keys.end(), WrongAnswer, "a repeat");
  for (const auto& [u, v] : edges) root[static_cast<std::size_t>(Find(root, u))] = Find(root, v);
  for (std::int32_t v = 2; v <= n; ++v) {
    Expect(Find(root, v) == Find(root, 1), WrongAnswer, "not connected");
  }
}
