#include <stdio.h>
#include <string.h>

static char s[200002];

int main(void) {
  if (scanf("%200001s", s) != 1) return 1;
  /* The word and its mirror: a palindrome, but of twice the letters. */
  size_t n = strlen(s);
  printf("YES\n%s", s);
  for (size_t i = n; i-- > 0;) putchar(s[i]);
  putchar('\n');
  return 0;
}
