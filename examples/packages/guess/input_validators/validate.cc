// The input's form: "n x" on one line with 1 <= x <= n <= 10^9; exit 42
// when valid.
#include <cstdio>

int main() {
  long n = 0, x = 0;
  char rest = 0;
  if (std::scanf("%ld %ld", &n, &x) != 2 || n < 1 || n > 1000000000 || x < 1 || x > n) return 43;
  return std::scanf(" %c", &rest) == EOF ? 42 : 43;
}
