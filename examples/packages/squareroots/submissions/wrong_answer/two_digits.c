/*
 * Prints each square root to two decimals, so 2 gives 1.41.
 */
#include <math.h>
#include <stdio.h>

int main(void) {
  int n;
  if (scanf("%d", &n) != 1) return 1;
  for (int i = 0; i < n; ++i) {
    double x;
    if (scanf("%lf", &x) != 1) return 1;
    printf("%.2f\n", sqrt(x));
  }
  return 0;
}
