// Distinct(10^7, 1, 10^9) against the plain way a setter would draw it:
// draw, sort, drop repeats, top up and sort again. Run as
//   bench_distinct library|plain
// it writes the values' sum, so that neither is optimized away.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "checklib/random.h"

int main(int argc, char** argv) {
  constexpr std::size_t Count = 10000000;
  constexpr std::int64_t High = 1000000000;
  RandomSource random(1);
  std::vector<std::int64_t> values;
  if (argc > 1 && std::strcmp(argv[1], "plain") == 0) {
    values.reserve(Count);
    while (values.size() < Count) {
      while (values.size() < Count) values.push_back(random.Integer(1, High));
      std::sort(values.begin(), values.end());
      values.erase(std::unique(values.begin(), values.end()), values.end());
    }
  } else {
    values = random.Distinct(Count, 1, High);
  }
  std::int64_t sum = 0;
  for (const std::int64_t v : values) sum += v;
  std::printf("%zu %lld\n", values.size(), static_cast<long long>(sum));
  return 0;
}
