/* Asks 1, 2, 3, ...: far more than 30 questions when x is large. */
#include <stdio.h>

int main(void) {
  long n, y;
  char reply[4];
  if (scanf("%ld", &n) != 1) return 1;
  for (y = 1; y <= n; ++y) {
    printf("? %ld\n", y);
    fflush(stdout);
    if (scanf("%3s", reply) != 1) return 0;
    if (reply[0] == '=') {
      printf("! %ld\n", y);
      fflush(stdout);
      return 0;
    }
  }
  return 0;
}
