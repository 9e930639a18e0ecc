// The floor of the generator's case: the same engine's integers formatted
// by std::to_chars into one buffer, written at the end in one call.
#include <unistd.h>

#include <charconv>
#include <vector>

#include "checklib/random.h"

int main(int argc, char** argv) {
  RandomSource random(argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 0);
  std::vector<char> out(10000000 * 13);
  char* p = out.data();
  for (int i = 0; i < 10000000; ++i) {
    p = std::to_chars(p, p + 16, random.Integer(-1000000000, 1000000000)).ptr;
    *p++ = i % 10 == 9 ? '\n' : ' ';
  }
  const char* q = out.data();
  while (q < p) {
    const ssize_t n = write(1, q, static_cast<std::size_t>(p - q));
    if (n <= 0) return 1;
    q += n;
  }
  return 0;
}
