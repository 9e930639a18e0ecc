/* Loads every item, over the capacity whenever they do not all fit. */
#include <stdio.h>

int main(void) {
  int n, i;
  long long c;
  if (scanf("%d %lld", &n, &c) != 2) return 1;
  printf("%d\n", n);
  for (i = 1; i <= n; ++i) printf("%d ", i);
  printf("\n");
  return 0;
}
