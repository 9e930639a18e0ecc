// The input's form: "n C" on the first line with 1 <= n <= 20 and
// 0 <= C <= 10^9, then n weights of 1 to 10^9 on the second; exit 42 when
// valid.
#include <cstdio>

int main() {
  long n = 0, c = 0;
  if (std::scanf("%ld %ld", &n, &c) != 2 || n < 1 || n > 20 || c < 0 || c > 1000000000) return 43;
  for (long i = 0; i < n; ++i) {
    long w = 0;
    if (std::scanf("%ld", &w) != 1 || w < 1 || w > 1000000000) return 43;
  }
  char rest = 0;
  return std::scanf(" %c", &rest) == EOF ? 42 : 43;
}
