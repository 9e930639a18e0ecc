/*
 * Reads n numbers and prints each square root to nine decimals.
 */
#include <cmath>
#include <cstdio>

int main() {
  int n;
  if (std::scanf("%d", &n) != 1) return 1;
  for (int i = 0; i < n; ++i) {
    double x;
    if (std::scanf("%lf", &x) != 1) return 1;
    std::printf("%.9f\n", std::sqrt(x));
  }
}
