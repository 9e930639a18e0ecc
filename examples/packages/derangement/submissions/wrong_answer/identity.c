/*
 * Prints 1 to n in order, leaving every number in its own place.
 */
#include <stdio.h>

int main(void) {
  int n;
  if (scanf("%d", &n) != 1) return 1;
  for (int i = 1; i <= n; ++i) printf("%d%c", i, i == n ? '\n' : ' ');
  return 0;
}
