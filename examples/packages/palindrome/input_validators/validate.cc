// The input's exact form: one line of 1 to 200000 lower-case letters; exit
// 42 when valid.
#include <cstdio>

int main() {
  long length = 0;
  int c;
  while ((c = std::getchar()) >= 'a' && c <= 'z') ++length;
  if (c != '\n' || length < 1 || length > 200000) return 43;
  return std::getchar() == EOF ? 42 : 43;
}
