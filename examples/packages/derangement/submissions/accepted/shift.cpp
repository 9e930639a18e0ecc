/*
 * Prints 2 3 ... n 1, so position i holds i + 1 and the last holds 1.
 */
#include <cstdio>

int main() {
  int n;
  if (std::scanf("%d", &n) != 1) return 1;
  if (n == 1) {
    std::puts("-1");
    return 0;
  }
  for (int i = 2; i <= n; ++i) std::printf("%d ", i);
  std::printf("1\n");
}
