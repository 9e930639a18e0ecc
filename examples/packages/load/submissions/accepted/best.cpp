// Every subset of the at most 20 items: the heaviest that fits.
#include <cstdio>

int main() {
  int n;
  long long c, w[20];
  std::scanf("%d %lld", &n, &c);
  for (int i = 0; i < n; ++i) std::scanf("%lld", &w[i]);
  long long best = 0;
  int chosen = 0;
  for (int mask = 0; mask < (1 << n); ++mask) {
    long long load = 0;
    for (int i = 0; i < n; ++i)
      if (mask >> i & 1) load += w[i];
    if (load <= c && load > best) best = load, chosen = mask;
  }
  std::printf("%d\n", __builtin_popcount(chosen));
  for (int i = 0; i < n; ++i)
    if (chosen >> i & 1) std::printf("%d ", i + 1);
  std::printf("\n");
}
