/* Writes x's decimal digits as letters: right for most x, but ten letters
   for 10^9, more than the 7 allowed. */
#include <stdio.h>
#include <string.h>

int main(void) {
  char mode[16], value[32];
  size_t i;
  if (scanf("%15s %31s", mode, value) != 2) return 1;
  for (i = 0; i < strlen(value); ++i) {
    value[i] = (char)(strcmp(mode, "encode") == 0 ? 'a' + value[i] - '0' : '0' + value[i] - 'a');
  }
  printf("%s\n", value);
  return 0;
}
